#pragma once
// The JSON document type of korvo-practice: members keep the order in which
// they are written, so a dump reads in the order of the file.
#include <nlohmann/json.hpp>

#include <string>

namespace korvo {

using Json = nlohmann::ordered_json;

// Two-space indented text with a final newline; texts are written as UTF-8
// (bytes that are not UTF-8 become U+FFFD rather than failing).
inline std::string JsonText(const Json& json)
{
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace korvo
