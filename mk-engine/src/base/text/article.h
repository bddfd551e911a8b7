// The indefinite article a message writes before a noun it is given.
#pragma once

#include <string>
#include <string_view>

namespace mk::text {

// "a" or "an" and the noun, by the sound the noun begins with: "an elastic modulus", "a length",
// "an integer", "a unit vector", "a one-way clutch".
std::string with_article(std::string_view noun);

}  // namespace mk::text
