// Binds native functions for scripts, a line each:
//
//     ScOSIClass<GcHudSprite>("GcHudSprite")
//         .Function<&GcHudSprite::SetZDepth>("SetZDepth")
//         .Function<&OSIGcHudSpriteCreate>("Create");
//
// The argument codes and counts come from the C++ signature, in which a method's object is the first argument:
//
//     integers, bool, enumerations, ScIdentifier, ScFlags     an integer
//     float                                                   a float
//     ScVector                                                three floats
//     StRGBABytes                                             a colour
//     std::string_view                                        a string, required
//     T&, T*                                                  a native object, required or not
//     const ScOSIVariant&, const ScOSIVariant*                any value, required or not
//     std::optional<one of the first five>                    empty when it was left out or could not be converted
//     ScOSIVirtualMachine&                                    the calling machine; takes no argument
//
// A number that is missing reads as 0. When something required is missing, that is reported, the function is not called
// and the result is nothing. Results are boxed by CreateVariant.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/script/SfOSIArguments.h"
#include "engine/script/SfOSISystem.h"

// The part of ScOSIClass that is the same for every class.
class ScOSIClassBase {
public:
    // Reports a call that lacks a required argument, and gives its result.
    static ScOSIVariant Refuse(const StOSINativeCall& call);

protected:
    struct Parameter {
        const SeOSIType* code;
        std::size_t width;
    };

    explicit ScOSIClassBase(std::string_view name) : mName(name) {}

    void AddFunction(std::string_view name, ScOSISystem::Binding binding, std::initializer_list<Parameter> parameters,
                     std::size_t optionalCount) const;
    void AddProperties(std::string_view stem, ScOSISystem::PropertySlot slot, std::size_t count) const;

    std::string_view mName;
};

// T is the class whose objects scripts hold. Leave it out for a class that has only static functions, and so no tag.
// Several source files may each bind a part of one class.
template <class T = void>
class ScOSIClass : ScOSIClassBase {
public:
    explicit ScOSIClass(std::string_view name) : ScOSIClassBase(name) {
        if constexpr (!std::is_void_v<T>) {
            if (theOSIType<T> == OSI_TYPE_INVALID) theOSIType<T> = ScOSISystem::Get().RegisterType(name);
        }
    }

    // A method of T or of a base of T, or a free function. A script may leave out the last `optionalCount` arguments.
    template <auto kFunction>
    ScOSIClass& Function(std::string_view name, std::size_t optionalCount = 0) {
        Add<kFunction, Whole>(name, ParametersOf(kFunction), optionalCount);
        return *this;
    }

    // A function that makes a T with the constructor that has these parameters.
    template <class... Parameters>
    ScOSIClass& Constructor(std::string_view name, std::size_t optionalCount = 0) {
        return Function<&Construct<Parameters...>>(name, optionalCount);
    }

    // Three functions that each give one component of a vector: a data member, or the result of a function.
    template <auto kFunction>
    ScOSIClass& Components(std::string_view x, std::string_view y, std::string_view z) {
        Add<kFunction, Component<0>>(x, ParametersOf(kFunction), 0);
        Add<kFunction, Component<1>>(y, ParametersOf(kFunction), 0);
        Add<kFunction, Component<2>>(z, ParametersOf(kFunction), 0);
        return *this;
    }

    // A function that reads a data member, or a static variable.
    template <auto kVariable>
    ScOSIClass& Getter(std::string_view name) {
        return Function<&Variable<kVariable>::Get>(name);
    }

    // A function that writes one.
    template <auto kVariable>
    ScOSIClass& Setter(std::string_view name) {
        return Function<&Variable<kVariable>::Set>(name);
    }

    // A data member of type ScOSIOwnedVariant.
    template <auto kMember>
    ScOSIClass& Property(std::string_view name) {
        const auto slot = [](const ScOSIVariant& object, std::size_t) -> auto& {
            return (object.As<T>()->*kMember).Slot();
        };
        ScOSISystem::Get().RegisterVariable(mName, name, {slot, 0});
        return *this;
    }

    // An std::array of them, named stem0, stem1 and so on.
    template <auto kMember>
    ScOSIClass& Properties(std::string_view stem) {
        const auto slot = [](const ScOSIVariant& object, std::size_t index) -> auto& {
            return (object.As<T>()->*kMember)[index].Slot();
        };
        AddProperties(stem, slot, std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<T&>().*kMember)>>);
        return *this;
    }

private:
    template <class... Parameters>
    struct List {};

    template <class... Parameters>
    static T* Construct(Parameters... parameters) {
        return new T(parameters...);
    }

    // A reference to a base of T asks for a T, so that related classes can share a binding.
    template <class P, class Bare = std::remove_cvref_t<P>>
    using Resolved = std::conditional_t<std::is_class_v<T> && std::is_convertible_v<T*, Bare*>, T, Bare>;

    template <class R, class... P>
    static List<Resolved<P>...> ParametersOf(R (*)(P...)) {
        return {};
    }
    template <class R, class C, class... P>
    static List<T, std::remove_cvref_t<P>...> ParametersOf(R (C::*)(P...)) {
        return {};
    }
    template <class R, class C, class... P>
    static List<T, std::remove_cvref_t<P>...> ParametersOf(R (C::*)(P...) const) {
        return {};
    }
    template <class M, class C>
    requires std::is_object_v<M>
    static List<T> ParametersOf(M C::*) { return {}; }

    // What a script passes to be stored in an M: for a holder of objects, the pointer.
    template <class M>
    static auto Stored(const M& holder) {
        if constexpr (requires { holder.Get(); }) {
            return holder.Get();
        } else {
            return holder;
        }
    }

    template <auto kVariable>
    struct Variable;

    template <class M, M* kVariable>
    struct Variable<kVariable> {
        static const M& Get() { return *kVariable; }
        static void Set(decltype(Stored(*kVariable)) value) { *kVariable = value; }
    };

    template <class M, class C, M C::*kMember>
    struct Variable<kMember> {
        static const M& Get(const C& object) { return object.*kMember; }
        static void Set(C& object, decltype(Stored(object.*kMember)) value) { object.*kMember = value; }
    };

    struct Whole {
        static ScOSIVariant Box(const auto& result) { return CreateVariant(result); }
    };

    template <std::size_t kAxis>
    struct Component {
        static ScOSIVariant Box(const auto& vector) {
            return CreateVariant(std::array{vector.x, vector.y, vector.z}[kAxis]);
        }
    };

    template <auto kFunction, class Result, class... P>
    void Add(std::string_view name, List<P...>, std::size_t optionalCount) const {
        static_assert((ScOSIArgument<P>::kWidth + ... + 0) <= kOSIMaxNativeArguments);
        const auto binding = [](const StOSINativeCall& call) {
            return Call<kFunction, Result, P...>(call, std::index_sequence_for<P...>());
        };
        AddFunction(name, binding, {{&ScOSIArgument<P>::kCode, ScOSIArgument<P>::kWidth}...}, optionalCount);
    }

    // The position of the first argument of a parameter.
    template <std::size_t kIndex, class... P>
    static constexpr std::size_t kPositionOf = [] {
        const std::size_t widths[] = {ScOSIArgument<P>::kWidth...};
        std::size_t position = 0;
        for (std::size_t i = 0; i != kIndex; ++i) position += widths[i];
        return position;
    }();

    template <auto kFunction, class Result, class... P, std::size_t... kIndex>
    static ScOSIVariant Call(const StOSINativeCall& call, std::index_sequence<kIndex...>) {
        if (!(ScOSIArgument<P>::IsUsable({call, kPositionOf<kIndex, P...>}) && ...)) return Refuse(call);

        const auto invoke = [&]() -> decltype(auto) {
            return std::invoke(kFunction, ScOSIArgument<P>::Read({call, kPositionOf<kIndex, P...>})...);
        };
        if constexpr (std::is_void_v<decltype(invoke())>) {
            invoke();
            return {};
        } else {
            return Result::Box(invoke());
        }
    }
};
