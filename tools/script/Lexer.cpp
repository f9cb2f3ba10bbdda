/*
 * Cuts source text into tokens and joins the tokens of included files into one stream. Tokenize
 * starts a Gatherer on the main file; AddFile pulls tokens from a Lexer and calls itself through
 * Include, so included tokens land where the include stood. The Lexer consumes its text through
 * Take, which also keeps the line number. Numbers, colours and character codes are converted here
 * and travel as 32 bits in the token, beside their text.
 */
#include "tools/script/Lexer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

namespace tools {
namespace {

using Kind = Token::Kind;

// Each comes before those that it starts with.
constexpr std::string_view kSymbols[] = {"<<=", ">>=", "**=", "**", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||",
                                         "++",  "--",  "+=",  "-=", "*=", "/=", "%=", "&=", "|=", "^=", "::"};
constexpr std::string_view kSingleSymbols = "+-*/%&|^~!<>=?:;,.()[]{}";

constexpr int kHexadecimal = 16;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordCharacter(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// Cuts the text of one file into tokens.
class Lexer {
public:
    // Keeps a view of the text, so the caller's string must outlive the lexer.
    Lexer(std::string_view text, std::string fileName, std::uint32_t file)
        : mRest(text), mFileName(std::move(fileName)), mFile(file) {}

    Token Next() {
        SkipBlanks();
        if (mRest.empty()) return Make(Kind::kEnd, "");
        // Digits are word characters too, so this test has to come before the one for words.
        if (IsDigit(At(0))) return Number();
        if (IsWordCharacter(At(0))) return Make(Kind::kWord, Take(WordEnd(0)));
        if (At(0) == '#') return Color();
        if (At(0) == '"') return String();
        if (At(0) == '\'') return FourCharacterCode();
        return Symbol();
    }

    [[noreturn]] void Fail(const std::string& message) const { ThrowScriptError(mFileName, mLine, message); }

private:
    // The zero past the end is no word character, which stops every scan there without a bounds
    // check of its own.
    char At(std::size_t index) const { return index < mRest.size() ? mRest[index] : '\0'; }

    std::size_t WordEnd(std::size_t index) const {
        while (IsWordCharacter(At(index))) ++index;
        return index;
    }

    // A length past the end takes all that is left, so callers may pass the npos of a failed
    // search.
    std::string_view Take(std::size_t length) {
        const std::string_view taken = mRest.substr(0, length);
        mRest.remove_prefix(taken.size());
        mLine += std::ranges::count(taken, '\n');
        return taken;
    }

    Token Make(Kind kind, std::string_view text, std::uint32_t bits = 0) const {
        return {kind, std::string(text), bits, mFile, mLine};
    }

    template <typename Value, typename... Base>
    Value Parse(std::string_view digits, Base... base) const {
        Value value{};
        const char* end = digits.data() + digits.size();
        const auto result = std::from_chars(digits.data(), end, value, base...);
        // Besides overflow and missing digits, this rejects leftovers: "12ab" stops at the "a",
        // short of the end.
        if (result.ec != std::errc() || result.ptr != end) Fail("bad number '" + std::string(digits) + "'");
        return value;
    }

    // Blanks and comments may alternate, so it loops until neither follows. A line comment leaves
    // its newline to the next turn.
    void SkipBlanks() {
        for (;;) {
            Take(mRest.find_first_not_of(" \t\r\n"));
            if (mRest.starts_with("//")) {
                Take(mRest.find('\n'));
            } else if (mRest.starts_with("/*")) {
                const std::size_t close = mRest.find("*/", 2);
                if (close == std::string_view::npos) Fail("the comment does not end");
                Take(close + 2);
            } else {
                return;
            }
        }
    }

    Token Number() {
        std::size_t length = WordEnd(0);
        // Hexadecimal comes first because its digits include "e": "0x1e+2" is a sum, not a number
        // with an exponent.
        if (mRest.starts_with("0x")) {
            const std::string_view text = Take(length);
            return Make(Kind::kInteger, text, Parse<std::uint32_t>(text.substr(2), kHexadecimal));
        }
        if (At(length) == '.') length = WordEnd(length + 1);
        // A word ends before a sign, so a signed exponent is joined here. In "1.5e-3" the scan has
        // reached 4, just after the "e"; it resumes at 5 and ends at 6.
        if (At(length - 1) == 'e' && (At(length) == '-' || At(length) == '+')) length = WordEnd(length + 1);
        const std::string_view text = Take(length);
        if (std::ranges::all_of(text, IsDigit)) return Make(Kind::kInteger, text, Parse<std::uint32_t>(text));
        // The token carries the bit pattern of the float, not a rounded integer: 1.0 gives
        // 0x3F800000.
        return Make(Kind::kFloat, text, std::bit_cast<std::uint32_t>(Parse<float>(text)));
    }

    Token Color() {
        const std::string_view text = Take(WordEnd(1));
        std::string digits(text.substr(1));
        // Without an alpha the colour is opaque: #102030 becomes 0x102030FF.
        if (digits.size() == 6) digits += "FF";
        if (digits.size() != 8) Fail("a colour is #RRGGBB or #RRGGBBAA");
        return Make(Kind::kColor, text, Parse<std::uint32_t>(digits, kHexadecimal));
    }

    Token String() {
        const std::string text = Quoted();
        // The escape \x00 can produce one.
        if (text.find('\0') != std::string::npos) Fail("a string cannot hold a zero byte");
        return Make(Kind::kString, text);
    }

    Token FourCharacterCode() {
        const std::string text = Quoted();
        if (text.size() != 4) Fail("a code in single quotes has four characters");
        std::uint32_t code = 0;
        // The first character ends in the highest byte: 'ABCD' gives 0x41424344. Without the cast,
        // a character above 0x7F could be negative and overwrite the bytes before it.
        for (char character : text) code = code << 8 | static_cast<std::uint8_t>(character);
        return Make(Kind::kInteger, "'" + text + "'", code);
    }

    std::string Quoted() {
        const char quote = Take(1)[0];
        std::string text;
        // Only an unescaped quote ends the loop, since Escape consumes the character after a
        // backslash itself.
        for (char character = QuotedCharacter(); character != quote; character = QuotedCharacter()) {
            text += character == '\\' ? Escape() : character;
        }
        return text;
    }

    char QuotedCharacter() {
        if (mRest.empty() || At(0) == '\n') Fail("the closing quote is missing");
        return Take(1)[0];
    }

    char Escape() {
        switch (const char letter = QuotedCharacter()) {
        case 'n': return '\n';
        case 't': return '\t';
        // Takes exactly two digits, so "\x414" is "A" followed by "4".
        case 'x': return static_cast<char>(Parse<std::uint8_t>(Take(2), kHexadecimal));
        case '\\':
        case '\'':
        case '"': return letter;
        default: Fail(std::string("unknown escape '\\") + letter + "'");
        }
    }

    Token Symbol() {
        for (std::string_view symbol : kSymbols) {
            if (mRest.starts_with(symbol)) return Make(Kind::kSymbol, Take(symbol.size()));
        }
        if (kSingleSymbols.find(At(0)) == std::string_view::npos) Fail(std::string("unexpected '") + At(0) + "'");
        return Make(Kind::kSymbol, Take(1));
    }

    std::string_view mRest;
    std::string mFileName;
    std::uint32_t mFile = 0;
    std::uint32_t mLine = 1;
};

// Gathers the tokens of a file and of all that it includes.
struct Gatherer {
    const ScriptReader& reader;
    std::vector<Token> tokens{};
    std::vector<std::string> fileNames{};

    // Returns the file's end token.
    Token AddFile(const std::string& name, std::string_view text) {
        // The file number is the index that the name gets on the next line. Recording the name
        // before reading any token also makes a file that includes itself, directly or through
        // others, add nothing.
        Lexer lexer(text, name, static_cast<std::uint32_t>(fileNames.size()));
        fileNames.push_back(name);
        for (;;) {
            Token token = lexer.Next();
            if (token.kind == Kind::kEnd) return token;
            if (token.kind == Kind::kWord && token.text == "include") {
                Include(lexer);
            } else {
                tokens.push_back(std::move(token));
            }
        }
    }

    void Include(Lexer& lexer) {
        const Token name = lexer.Next();
        if (name.kind != Kind::kString || lexer.Next().text != ";") lexer.Fail("expected include \"file\";");
        // Names are compared as written, so two spellings of one path count as two files.
        if (std::ranges::count(fileNames, name.text) != 0) return;
        const std::optional<std::string> text = reader(name.text);
        if (!text) lexer.Fail("cannot read '" + name.text + "'");
        // The end token of an included file is dropped; Tokenize appends that of the main file
        // alone.
        AddFile(name.text, *text);
    }
};

}  // namespace

TokenStream Tokenize(const std::string& name, const ScriptReader& reader) {
    const std::optional<std::string> text = reader(name);
    if (!text) ThrowScriptError(name, 1, "cannot read the file");
    Gatherer gatherer{reader};
    const Token end = gatherer.AddFile(name, *text);
    gatherer.tokens.push_back(end);
    return {std::move(gatherer.tokens), std::move(gatherer.fileNames)};
}

}  // namespace tools
