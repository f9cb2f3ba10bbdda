#pragma once

#include <string>

#include "tools/script/ScriptCompiler.h"
#include "tools/script/TokenStream.h"

namespace tools {

// Splits a source file into tokens. The first include of a file stands for its tokens, and any later one for none.
TokenStream Tokenize(const std::string& name, const ScriptReader& reader);

}  // namespace tools
