#include "PositionTestSupport.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zelor::test {

std::string Fixture(std::string_view name) {
    std::ifstream in(std::string(ZELOR_POSITION_FIXTURES) + "/" + std::string(name),
                     std::ios::binary);
    if (!in) throw std::runtime_error("no fixture " + std::string(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Squares SquaresWith(std::initializer_list<std::string_view> runs) {
    Squares squares = EmptySquares();
    for (std::string_view run : runs) {
        std::istringstream parts{std::string(run)};
        int row = 0;
        char column = 'A';
        std::string text;
        parts >> row >> column >> text;
        for (std::size_t i = 0; i < text.size(); ++i)
            squares[(row - 1) * BoardSize + (column - 'A') + static_cast<int>(i)] = text[i];
    }
    return squares;
}

}  // namespace zelor::test
