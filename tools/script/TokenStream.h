#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct Token {
    enum class Kind { kEnd, kWord, kSymbol, kInteger, kFloat, kColor, kString };

    Kind kind = Kind::kEnd;
    std::string text;        // as written; of a string, its characters
    std::uint32_t bits = 0;  // the value of an integer, float or colour
    std::uint32_t file = 0;  // files are numbered in the order they are first included
    std::uint32_t line = 0;
};

[[noreturn]] void ThrowScriptError(std::string_view file, std::uint32_t line, std::string_view message);

// The tokens of a whole program, and a cursor in them. The last token is the end, which the cursor never passes.
class TokenStream {
public:
    TokenStream(std::vector<Token> tokens, std::vector<std::string> fileNames);

    const Token& Peek(std::size_t ahead = 0) const;
    const Token& Next();

    // These take the spelling of a word or a symbol.
    bool At(std::string_view spelling, std::size_t ahead = 0) const;
    bool Accept(std::string_view spelling);
    void Expect(std::string_view spelling);

    const std::string& ExpectWord();
    const std::string& ExpectName();  // a word that is not a keyword

    // Reads "item, item, ..." and the closing symbol; a comma may follow the last item. Returns how many there were.
    template <typename ReadItem>
    std::uint32_t List(std::string_view close, ReadItem readItem) {
        std::uint32_t count = 0;
        while (!At(close)) {
            readItem();
            ++count;
            if (!Accept(",")) break;
        }
        Expect(close);
        return count;
    }

    // Moves past the next such symbol that is not inside brackets.
    void SkipPast(std::string_view symbol);

    std::size_t Position() const { return mPosition; }
    void Seek(std::size_t position) { mPosition = position; }

    // Both blame the line of the token read last.
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailExpecting(std::string_view what) const;

private:
    std::vector<Token> mTokens;
    std::vector<std::string> mFileNames;
    std::size_t mPosition = 0;
};

}  // namespace tools
