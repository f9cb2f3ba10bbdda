#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/ByteWriter.h"

// The compiler of the language that docs/script-language.md describes.
namespace tools {

// Its text is "file:line: what is wrong".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives the text of a source file, or nothing if there is no file of that name.
using ScriptReader = std::function<std::optional<std::string>(const std::string& name)>;

// Reads names as paths below a folder of the host.
ScriptReader ScriptFolderReader(std::string folder);

// Each returns the compiled image, or throws ScriptError at the first mistake.
Bytes CompileScriptFile(const std::string& name, const ScriptReader& reader);
Bytes CompileScript(std::string_view source, const ScriptReader& includes = {});  // under the name "script.ember"

}  // namespace tools
