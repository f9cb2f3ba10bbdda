/*
 * Makes the first pass over a script: reads what is declared outside function bodies, gives
 * functions and methods their labels, and enters globals, entry points and classes in the image.
 * Control runs from ReadDeclarations through Read to ReadDeclaration, which picks a reader by the
 * leading keyword. Bodies and constant expressions are skipped with only their token positions
 * kept, to be compiled later by seeking back. The sets of claimed names last for the whole pass,
 * and constants, enumerators and globals share one of them, so a clash shows at the second
 * declaration.
 */
#include "tools/script/Declarations.h"

#include <set>
#include <utility>

#include "tools/script/ScriptImageWriter.h"
#include "tools/script/TokenStream.h"

namespace tools {
namespace {

// Builds the type as text, with one "[]" for each pair of brackets: ": Foo[][]" gives "Foo[][]".
// Without a colon the type is empty and no token is consumed.
TypeName ReadOptionalType(TokenStream& tokens) {
    if (!tokens.Accept(":")) return {};
    TypeName type = tokens.ExpectName();
    while (tokens.Accept("[")) {
        tokens.Expect("]");
        type += "[]";
    }
    return type;
}

class DeclarationReader {
public:
    DeclarationReader(TokenStream& tokens, ScriptImageWriter& image) : mTokens(tokens), mImage(image) {}

    Program Read() {
        while (mTokens.Peek().kind != Token::Kind::kEnd) ReadDeclaration();
        // The program is moved out, so one reader serves for one call.
        return std::move(mProgram);
    }

private:
    // The machine would take two globals, classes or members that differ only in case for one.
    using NameSet = std::set<std::string>;

    void ReadDeclaration() {
        if (mTokens.Accept("const")) return ReadConstant();
        if (mTokens.Accept("enum")) return ReadEnumeration();
        if (mTokens.Accept("var")) return ReadGlobals();
        if (mTokens.Accept("class")) return ReadClass();
        if (mTokens.Accept("entry")) return ReadEntryPoint();
        const Token& keyword = mTokens.Next();
        if (keyword.text != "function") mTokens.Fail("unexpected '" + keyword.text + "' outside a function");
        mProgram.functions.push_back(ReadSignature(mFunctionNames));
        LocateBody(mProgram.functions.back());
    }

    // Only the lower-cased copy goes into the set, so after "Foo" the name "foo" is refused.
    // FindNamed compares the exact spelling, so a use must still match the case of its
    // declaration.
    void Claim(NameSet& names, const std::string& name) {
        if (!names.insert(LowerCase(name)).second) mTokens.Fail("'" + name + "' is already declared");
    }

    const std::string& ReadNewName(NameSet& names) {
        const std::string& name = mTokens.ExpectName();
        Claim(names, name);
        return name;
    }

    void ReadConstant() {
        const std::string& name = ReadNewName(mValueNames);
        mTokens.Expect("=");
        mProgram.constants.push_back({name, mTokens.Position(), std::nullopt});
        mTokens.SkipPast(";");
    }

    void ReadEnumeration() {
        // Counts on from the last value given: "{A, B = 5, C}" makes 0, 5 and 6.
        std::uint32_t value = 0;
        mTokens.Expect("{");
        mTokens.List("}", [&] {
            const std::string& name = ReadNewName(mValueNames);
            if (mTokens.Accept("=")) value = ReadInteger();
            mProgram.constants.push_back({name, 0, static_cast<std::int32_t>(value++)});
        });
    }

    std::uint32_t ReadInteger() {
        const bool negative = mTokens.Accept("-");
        if (mTokens.Peek().kind != Token::Kind::kInteger) mTokens.FailExpecting("an integer");
        const std::uint32_t bits = mTokens.Next().bits;
        // Works on the bits: "-1" becomes 0 - 1 = 0xFFFFFFFF, which the cast in ReadEnumeration
        // turns back into -1.
        return negative ? 0 - bits : bits;
    }

    // Globals and properties alike: no code runs when an image is loaded or an object is made.
    Variable ReadUnsetVariable(NameSet& names) {
        Variable variable = ReadVariable(mTokens);
        Claim(names, variable.name);
        if (mTokens.At("=")) mTokens.Fail("'" + variable.name + "' starts as nothing; set it in a function");
        return variable;
    }

    void ReadGlobals() {
        mTokens.List(";", [&] {
            mProgram.globals.push_back(ReadUnsetVariable(mValueNames));
            // Called for its effect on the image's table. The index is dropped here and asked for
            // again by name where the global is used.
            mImage.GlobalVariableIndex(mProgram.globals.back().name);
        });
    }

    Function ReadSignature(NameSet& names) {
        Function function;
        function.name = ReadNewName(names);
        // The label exists before the body is compiled, so a call can name a function that has no
        // code yet.
        function.code = mImage.Code().NewLabel();
        NameSet parameterNames;
        mTokens.Expect("(");
        mTokens.List(")", [&] {
            function.parameters.push_back(ReadVariable(mTokens));
            Claim(parameterNames, function.parameters.back().name);
        });
        function.type = ReadOptionalType(mTokens);
        return function;
    }

    void LocateBody(Function& function) {
        function.body = mTokens.Position();
        mTokens.Expect("{");
        mTokens.SkipPast("}");
        function.bodyEnd = mTokens.Position();
    }

    void ReadEntryPoint() {
        Function function = ReadSignature(mFunctionNames);
        if (function.parameters.size() > kOSIMaxNativeArguments)
            mTokens.Fail("an entry point has at most 10 parameters");
        // The machine takes the first entry point whose name starts the one that it is asked for.
        for (const std::string& earlier : mEntryPointNames) {
            // Order matters: "Run" before "RunAll" is refused, while "RunAll" before "Run" passes,
            // because "run" does not start with "runall".
            if (LowerCase(function.name).starts_with(LowerCase(earlier))) {
                mTokens.Fail("the earlier entry point '" + earlier + "' would be called for '" + function.name + "'");
            }
        }
        mEntryPointNames.push_back(function.name);
        mImage.AddEntryPoint(function.name, function.code, static_cast<std::uint16_t>(function.parameters.size()));
        LocateBody(function);
        mProgram.functions.push_back(std::move(function));
    }

    void ReadClass() {
        Class declared;
        declared.name = ReadNewName(mClassNames);
        NameSet propertyNames;
        // This set is apart from that of the properties, so a property and a method of one class
        // may share a name.
        NameSet methodNames;
        mTokens.Expect("{");
        while (!mTokens.Accept("}")) {
            if (mTokens.Accept("var")) {
                mTokens.List(";", [&] { declared.properties.push_back(ReadUnsetVariable(propertyNames)); });
            } else {
                mTokens.Expect("function");
                declared.methods.push_back(ReadSignature(methodNames));
                LocateBody(declared.methods.back());
            }
        }
        // Comes after the whole class body, since the image takes the member ids and method labels
        // together.
        declared.index = AddToImage(declared);
        mProgram.classes.push_back(std::move(declared));
    }

    std::uint16_t AddToImage(const Class& declared) {
        std::vector<std::uint16_t> propertyIds;
        // The ids must stay in the order of declaration: ExpressionCompiler::Named uses a
        // property's position in that list as the operand of the own-property instructions.
        for (const Variable& property : declared.properties) propertyIds.push_back(mImage.MemberId(property.name));
        std::vector<ScriptImageWriter::Method> methods;
        for (const Function& method : declared.methods) methods.push_back({mImage.MemberId(method.name), method.code});
        return mImage.AddClass(declared.name, std::move(propertyIds), std::move(methods));
    }

    TokenStream& mTokens;
    ScriptImageWriter& mImage;
    Program mProgram;
    NameSet mValueNames;
    NameSet mFunctionNames;
    NameSet mClassNames;
    std::vector<std::string> mEntryPointNames;
};

}  // namespace

// Braces fix the order: the name is read before the type, which the arguments of a plain call
// would not promise.
Variable ReadVariable(TokenStream& tokens) { return {tokens.ExpectName(), ReadOptionalType(tokens)}; }

Program ReadDeclarations(TokenStream& tokens, ScriptImageWriter& image) {
    return DeclarationReader(tokens, image).Read();
}

}  // namespace tools
