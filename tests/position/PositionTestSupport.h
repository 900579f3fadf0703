// Test support for position/: the fixtures and boards written as rows.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "position/Position.h"

namespace zelor::test {

// The bytes of tests/position/fixtures/<name>.
std::string Fixture(std::string_view name);

// Squares from rows given as "ROW COLUMN TEXT" lines such as "8 D WHITER":
// the text laid along that row from that column; every other square empty.
Squares SquaresWith(std::initializer_list<std::string_view> runs);

}  // namespace zelor::test
