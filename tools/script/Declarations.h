#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/script/Assembler.h"

namespace tools {

class ScriptImageWriter;
class TokenStream;

// What a value is declared to be: a class name, with "[]" for each level of array; empty if nothing was declared.
// It is never checked. It is there because a native call must name the class of the object that it is made on.
using TypeName = std::string;

struct Variable {
    std::string name;
    TypeName type;
};

struct Constant {
    std::string name;
    std::size_t expression = 0;              // the position of its first token
    std::optional<std::int32_t> enumerator;  // in place of an expression
};

struct Function {
    std::string name;
    std::vector<Variable> parameters;  // without a method's object
    TypeName type;                     // of the result
    std::size_t body = 0;              // the position of the opening brace
    std::size_t bodyEnd = 0;
    Label code{};
};

struct Class {
    std::string name;
    std::uint16_t index = 0;
    std::vector<Variable> properties;
    std::vector<Function> methods;
};

// All that is declared outside function bodies.
struct Program {
    std::vector<Constant> constants;
    std::vector<Variable> globals;
    std::vector<Function> functions;
    std::vector<Class> classes;
};

template <typename Declaration>
const Declaration* FindNamed(const std::vector<Declaration>& declarations, std::string_view name) {
    for (const Declaration& declaration : declarations) {
        if (declaration.name == name) return &declaration;
    }
    return nullptr;
}

// Reads "name" or "name: Type".
Variable ReadVariable(TokenStream& tokens);

// Reads the declarations and enters them in the image's tables. Bodies and constants' expressions are only located, so
// that the code in them can use whatever is declared further on.
Program ReadDeclarations(TokenStream& tokens, ScriptImageWriter& image);

}  // namespace tools
