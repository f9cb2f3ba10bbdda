#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/script/ExpressionCompiler.h"

namespace tools {

// Compiles the body of one function or method. Between statements the stack holds the frame and nothing else.
class FunctionCompiler {
public:
    FunctionCompiler(Compilation compilation, const Function& function, const Class* owner);

    void Compile();

private:
    struct Loop {
        Label next{};
        Label exit{};
    };

    void CompileBody();

    bool HasLocals() const;

    void Statement();
    void ScopedStatement();
    void Block();
    void SimpleStatement();
    void Locals();
    void If();
    void While();
    void For();
    bool AtForEach();
    void CountingFor(const Loop& loop);
    void ForEach(const Loop& loop);
    void Return();
    void LeaveLoop(Label Loop::*destination);

    void Condition(Label whenFalse);
    void LoopBody(const Loop& loop);
    void MarkLine();

    // Gives a new local the value on top of the stack, and returns its variable index. A loop's own have no name.
    std::uint32_t Define(Variable local, Contents value);

    TokenStream& mTokens;
    ScriptImageWriter& mImage;
    Assembler& mCode;
    const Function& mFunction;
    Scope mScope;
    ExpressionCompiler mExpressions;
    std::size_t mFrameSize = 0;  // the most slots in use at once
    std::vector<Loop> mLoops;
};

}  // namespace tools
