/*
 * Walks a cursor over a program's tokens and turns a mismatch into a ScriptError that names file
 * and line. Reads and tests go through Peek and Next, so the stop at the end token holds for them
 * too. The token list must not be empty, since Peek and Fail index it without a check.
 */
#include "tools/script/TokenStream.h"

#include <algorithm>
#include <utility>

#include "tools/script/ScriptCompiler.h"

namespace tools {
namespace {

constexpr std::string_view kKeywords[] = {
    "and", "break",   "class", "const", "continue", "else", "entry",  "enum", "false", "for", "function", "if",
    "in",  "include", "is",    "new",   "nothing",  "or",   "return", "this", "true",  "var", "while"};

}  // namespace

void ThrowScriptError(std::string_view file, std::uint32_t line, std::string_view message) {
    throw ScriptError(std::string(file) + ":" + std::to_string(line) + ": " + std::string(message));
}

TokenStream::TokenStream(std::vector<Token> tokens, std::vector<std::string> fileNames)
    : mTokens(std::move(tokens)), mFileNames(std::move(fileNames)) {}

const Token& TokenStream::Peek(std::size_t ahead) const {
    // With five tokens and the cursor at 3, Peek(4) gives token 4, the end.
    return mTokens[std::min(mPosition + ahead, mTokens.size() - 1)];
}

const Token& TokenStream::Next() {
    const Token& token = Peek();
    if (token.kind != Token::Kind::kEnd) ++mPosition;
    return token;
}

bool TokenStream::At(std::string_view spelling, std::size_t ahead) const {
    const Token& token = Peek(ahead);
    // A string's text has no quotes, so without the kind test the literal "}" would pass for a
    // bracket.
    return token.kind != Token::Kind::kString && token.text == spelling;
}

bool TokenStream::Accept(std::string_view spelling) {
    if (!At(spelling)) return false;
    Next();
    return true;
}

void TokenStream::Expect(std::string_view spelling) {
    if (!Accept(spelling)) FailExpecting("'" + std::string(spelling) + "'");
}

const std::string& TokenStream::ExpectWord() {
    if (Peek().kind != Token::Kind::kWord) FailExpecting("a name");
    return Next().text;
}

const std::string& TokenStream::ExpectName() {
    const std::string& word = ExpectWord();
    // ExpectWord has already moved past the word, so Fail blames the word's own line.
    if (std::ranges::count(kKeywords, word) != 0) Fail("unexpected '" + word + "'");
    return word;
}

void TokenStream::SkipPast(std::string_view symbol) {
    while (!Accept(symbol)) {
        if (Accept("{")) {
            // The recursion takes a nested pair whole, so a symbol inside it does not end the
            // outer skip.
            SkipPast("}");
        } else if (Accept("(")) {
            SkipPast(")");
        } else if (Peek().kind == Token::Kind::kEnd || At("}") || At("function") || At("entry")) {
            // Accept has just refused the symbol, so this throws; a missing symbol is reported
            // here instead of being sought in the next function.
            Expect(symbol);
        } else {
            Next();
        }
    }
}

void TokenStream::Fail(std::string_view message) const {
    // Before the first read there is no earlier token, so the first one gives the line.
    const Token& token = mTokens[mPosition == 0 ? 0 : mPosition - 1];
    ThrowScriptError(mFileNames[token.file], token.line, message);
}

void TokenStream::FailExpecting(std::string_view what) const {
    const std::string found = Peek().kind == Token::Kind::kEnd ? "the end" : "'" + Peek().text + "'";
    Fail("expected " + std::string(what) + " before " + found);
}

}  // namespace tools
