#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

// A small streaming JSON writer with two-space indentation. Texts must be
// UTF-8 (the practice readers only produce valid UTF-8); quotes, backslashes
// and control characters are escaped. Numbers must be finite.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The key of the next value inside an object.
    void Key(std::string_view key);

    void String(std::string_view utf8);
    void Int(int64_t v);
    void Double(double v);
    void Bool(bool v);
    void Null();

    const std::string& Text() const { return out_; }

private:
    void BeforeValue();
    void Newline();

    std::string out_;
    // One entry per open container: whether it already holds a member.
    std::vector<bool> hasMember_;
    bool afterKey_ = false;
};

std::string JsonEscape(std::string_view utf8);

} // namespace korvo
