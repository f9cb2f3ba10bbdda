/*
 * Drives a compilation from source text to image bytes. The source and its includes become one
 * token stream, the declarations are read from it, and then every function and method body is
 * compiled into a shared image. Reading all declarations first lets a body use what is declared
 * after it.
 */
#include "tools/script/ScriptCompiler.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "tools/script/Declarations.h"
#include "tools/script/FunctionCompiler.h"
#include "tools/script/Lexer.h"
#include "tools/script/ScriptImageWriter.h"

namespace tools {

ScriptReader ScriptFolderReader(std::string folder) {
    return [folder = std::move(folder)](const std::string& name) -> std::optional<std::string> {
        std::ifstream file(folder + "/" + name, std::ios::binary);
        if (!file) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
}

Bytes CompileScriptFile(const std::string& name, const ScriptReader& reader) {
    TokenStream tokens = Tokenize(name, reader);
    ScriptImageWriter image;
    try {
        const Program program = ReadDeclarations(tokens, image);
        for (const Function& function : program.functions) {
            FunctionCompiler({tokens, image, program}, function, nullptr).Compile();
        }
        for (const Class& owner : program.classes) {
            for (const Function& method : owner.methods) {
                FunctionCompiler({tokens, image, program}, method, &owner).Compile();
            }
        }
        return image.Write();
    } catch (const std::length_error& limit) {
        // The image reports a broken limit without a place in the source; the token stream turns
        // it into a ScriptError.
        tokens.Fail(limit.what());
    }
}

Bytes CompileScript(std::string_view source, const ScriptReader& includes) {
    const std::string mainName = "script.ember";
    return CompileScriptFile(mainName, [&](const std::string& name) -> std::optional<std::string> {
        if (name == mainName) return std::string(source);
        // Calling an empty std::function would throw, so without a reader any include counts as
        // not found.
        return includes ? includes(name) : std::nullopt;
    });
}

}  // namespace tools
