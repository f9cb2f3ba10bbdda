#include "sample/fight/Moves.h"

#include "sample/art/fighter/Clips.h"

// The game plays the first entry that has an id. A later one with the same id only lends that move another role.
namespace sample {
namespace {

using tools::Move;
using Moves = std::vector<Move>;
using Row = tools::MoveTransition;
using Rows = std::vector<Row>;
using Key = GeKeyAction;
using Type = GeMoveType;
using AI = GeMoveAIFlag2;
using enum GeMoveFlag;
using enum GeButtonState;

using Id = ScIdentifier;

constexpr ScFlags<GeMoveFlag> kSteered(kStickMoves, kStickTurns);
// Leaving any other move puts the fighter where its pelvis was, which would undo the step onto a pole.
constexpr ScFlags<GeMoveFlag> kOffTheGround(kIgnoresPelvis, kKeepsHeight, kUngrabbable);
constexpr ScFlags<GeMoveFlag> kFloored(kUngrabbable, kNoHeadTracking);
constexpr ScFlags<GeButtonState> kHeld(kPressed, kDown);

Rows operator+(Rows rows, const Rows& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

Rows OnStick(Id walk, Id run) { return {{Key::kWalk, walk}, {Key::kRun, run}}; }

// The stick at rest reads as a released walk.
Rows OnStickAtRest(Id move) { return {{Key::kWalk, move, kReleased}}; }

Rows OnEitherAttack(Id move) { return {{Key::kAttack1, move}, {Key::kAttack2, move}}; }

Rows OnEitherTrigger(Id move, ScFlags<GeButtonState> states, float switchTime = kSwitchAtOnce) {
    return {{.condition = Key::kBlock1, .move = move, .states = states, .switchTime = switchTime},
            {.condition = Key::kBlock2, .move = move, .states = states, .switchTime = switchTime}};
}

// All that the buttons start from the ground, with empty hands.
Rows Actions() {
    return OnEitherTrigger(Id("blok"), kHeld) + Rows{{Key::kJump, Id("jump")},         {Key::kAttack1, Id("lit1")},
                                                     {Key::kAttack2, Id("hevy")},      {Key::kGrabOpponent, Id("grab")},
                                                     {Key::kGrabNothing, Id("grab")},  {Key::kSpecial1, Id("cast")},
                                                     {Key::kPickUpThrowie, Id("pick")}};
}

Moves GroundMoves() {
    const Rows standing = OnStick(Id("walk"), Id("runn")) + Actions();
    const Rows stopping = OnStickAtRest(Id("idle")) + Actions();
    return {{.id = Id("idle"), .followUp = Id("idle"), .type = Type::kIdle, .transitions = standing},
            {.id = Id("land"), .followUp = Id("idle"), .type = Type::kLanding, .transitions = standing},
            {.id = Id("walk"),
             .followUp = Id("walk"),
             .type = Type::kWalk,
             .flags = kSteered,
             .transitions = Rows{{Key::kRun, Id("runn")}} + stopping},
            {.id = Id("runn"),
             .followUp = Id("runn"),
             .type = Type::kRun,
             .flags = kSteered | kNoHeadTracking,
             .transitions = Rows{{Key::kWalk, Id("walk")}} + stopping},
            {.id = Id("vict"), .flags = kNoHeadTracking},
            {.id = Id("lose"), .flags = kFloored}};
}

Moves AirMoves() {
    const Rows rows = OnEitherAttack(Id("lit3")) + Rows{{Key::kClimb, Id("pole")}, {Key::kHang, Id("hang")}};
    const ScFlags<GeMoveFlag> flags = kSteered | kOffTheGround;
    return {
        {.id = Id("jump"), .followUp = Id("fall"), .type = Type::kJump, .flags = flags | kLetsGo, .transitions = rows},
        {.id = Id("fall"), .followUp = Id("fall"), .type = Type::kFall, .flags = flags, .transitions = rows}};
}

// One move for keeping still on a pole or under a ledge, and one for getting along it.
Moves HoldingOn(Id still, Id moving) {
    const Rows off{{Key::kJump, Id("jump")}, {Key::kLetGo, Id("fall")}};
    return {
        {.id = still, .followUp = still, .flags = kOffTheGround | kStops, .transitions = OnStick(moving, moving) + off},
        {.id = moving,
         .followUp = moving,
         .flags = kOffTheGround | kSteered,
         .transitions = OnStickAtRest(still) + off}};
}

Move Carrying(Type type, Move move) {
    move.type = {type, Type::kHolding};
    move.flags.Set({kWithThrowie, kNoHeadTracking});
    return move;
}

Moves CarryingMoves() {
    const Id stand("cidl"), walk("cwlk");
    const Rows release = OnEitherAttack(Id("thrw")) + Rows{{Key::kLetGo, Id("idle")}};
    return {Carrying(Type::kBasic, {.id = Id("pick"), .followUp = stand, .enabledButtons = {}}),
            Carrying(Type::kIdle, {.id = stand, .followUp = stand, .transitions = OnStick(walk, walk) + release}),
            Carrying(Type::kWalk,
                     {.id = walk, .followUp = walk, .flags = kSteered, .transitions = OnStickAtRest(stand) + release}),
            Carrying(Type::kRun, {.id = walk}),
            Carrying(Type::kFall, {.id = stand}),
            Carrying(Type::kLanding, {.id = stand}),
            Carrying(Type::kSteal, {.id = stand})};
}

// What an attack does to its victim. The script takes the two numbers as the first and second hit value.
struct Blow {
    GeReaction reaction = GeReaction::kNone;
    std::uint16_t damage = 0;  // of a fighter's 100
    std::uint16_t shove = 0;
};

// `next` is what another press of the light attack leads to.
Move Attack(Id id, Blow blow, ScFlags<AI> aiFlags = {}, Id next = kNoAnimation) {
    const Clip& clip = FighterClip(id);
    Move move{.id = id,
              .followUp = Id("idle"),
              .type = Type::kAttack,
              .aiFlags2 = aiFlags,
              .reaction = blow.reaction,
              .attackFlags = GeAttackFlag::kTurnsToTarget,
              .hitValues = {blow.damage, blow.shove}};
    if (clip.strike) move.hitHeight = clip.strike->height;
    if (clip.chain) {
        move.transitions = {{.condition = Key::kAttack1,
                             .move = next,
                             .windowStart = Seconds(clip.chain->begin),
                             .switchTime = Seconds(clip.chain->end)}};
    }
    return move;
}

Move WhileHoldingVictim(GeReaction grab) {
    return {.id = Id("knee"), .followUp = Id("idle"), .type = Type::kAttack, .flags = kUngrabbable, .reaction = grab};
}

// Only the strikes of a combo can be countered.
Moves Attacks() {
    using enum GeReaction;
    return {Attack(Id("lit1"), {kStun, 4, 16}, AI::kStrike1, Id("lit2")),
            Attack(Id("lit2"), {kStun, 5, 30}, AI::kStrike2, Id("lit3")),
            Attack(Id("lit3"), {kKnockDown, 8, 40}, AI::kStrike3),
            Attack(Id("hevy"), {kKnockDown, 18, 60}, {AI::kStrike1, AI::kSlowWindUp}),
            Attack(Id("csta"), {kCounter}),
            Attack(Id("cntr"), {kKnockDown, 14, 30}),
            Attack(Id("grab"), {kGrabbedFromFront}, {AI::kOtherAttack, AI::kFacesOpponent}),
            Attack(Id("thrw"), {kKnockDown, 15, 30}, AI::kThrowsItem),
            Attack(Id("cast"), {}),
            WhileHoldingVictim(kFrontGrab),
            WhileHoldingVictim(kBackGrab)};
}

// A block lapses unless a trigger is still held as its animation ends, since the release may come while it is not
// listening.
Moves Blocks() {
    const Rows rows = OnEitherTrigger(Id("blok"), kHeld, kSwitchAtEnd) + OnEitherAttack(Id("csta"));
    return {{.id = Id("blok"),
             .followUp = Id("idle"),
             .type = Type::kBlock,
             .flags = kFacesCombatTarget,
             .transitions = OnEitherTrigger(Id("idle"), kReleased) + rows},
            {.id = Id("hblk"),
             .followUp = Id("idle"),
             .type = {Type::kReaction, Type::kBlock},
             .reaction = GeReaction::kBlocked,
             .transitions = rows}};
}

Move Reaction(Id id, GeReaction reaction, Id followUp = Id("idle"), ScFlags<GeMoveFlag> flags = {}) {
    return {.id = id,
            .followUp = followUp,
            .type = Type::kReaction,
            .flags = flags,
            .reaction = reaction,
            .partner = kAnimationSet};
}

Id Flinch(GeHitDirection direction, GeHitLevel level) {
    if (direction == GeHitDirection::kBack) return Id("hitb");
    return direction == GeHitDirection::kFront && level != GeHitLevel::kHigh ? Id("hitf") : Id("hith");
}

// The game looks these up by where the blow came from and where it struck.
Moves DirectedReactions() {
    Moves moves;
    for (std::uint8_t side = 0; side < kNumHitDirections; ++side) {
        for (std::uint8_t height = 0; height < kNumHitLevels; ++height) {
            const GeHitDirection direction{side};
            const GeHitLevel level{height};
            for (Move move : {Reaction(Flinch(direction, level), GeReaction::kStun),
                              Reaction(Id("kdwn"), GeReaction::kKnockDown, Id("tmbl"), kFloored | kFacesAttacker),
                              Reaction(Id("hblk"), GeReaction::kBlocked)}) {
                move.direction = direction;
                move.level = level;
                moves.push_back(move);
            }
        }
    }
    return moves;
}

// Whoever is knocked off their feet tumbles until the ground stops them, however far below it is.
Moves OtherReactions() {
    using enum GeReaction;
    const Id tumble("tmbl");
    return {Reaction(Id("hith"), kCounter),
            Reaction(Id("held"), kGrabbedFromFront, tumble, kFloored | kEndsTurnedAround),
            Reaction(Id("held"), kGrabbedFromBehind),
            Reaction(tumble, kAirHit, tumble, kFloored | kFacesAttacker),
            Reaction(tumble, kKnockedOffPole),
            Reaction(tumble, kKnockedOffCeiling),
            Reaction(Id("crsh"), kKnockDownLanding, Id("gtup"), kFloored),
            {.id = Id("gtup"), .followUp = Id("idle"), .flags = kFloored, .enabledButtons = {}},
            {.id = Id("down"), .followUp = Id("down"), .flags = kFloored}};
}

}  // namespace

Moves FighterMoves() {
    Moves moves;
    for (const Moves& group :
         {GroundMoves(), AirMoves(), HoldingOn(Id("pole"), Id("clmb")), HoldingOn(Id("hang"), Id("hmov")),
          CarryingMoves(), Attacks(), Blocks(), DirectedReactions(), OtherReactions()}) {
        moves.insert(moves.end(), group.begin(), group.end());
    }
    return moves;
}

}  // namespace sample
