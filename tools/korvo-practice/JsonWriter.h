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
    void Null();

    const std::string& Text() const { return out_; }

private:
    void BeforeValue();
    void Newline();
    void Open(char bracket);
    void Close(char bracket);

    std::string out_;
    // One entry per open container: whether it already holds a member.
    std::vector<bool> hasMember_;
    bool afterKey_ = false;
};

// A member of the object open in `json`: its key, then its value.
inline void Field(JsonWriter& json, const char* key, int32_t v) { json.Key(key), json.Int(v); }
inline void Field(JsonWriter& json, const char* key, double v) { json.Key(key), json.Double(v); }
inline void Field(JsonWriter& json, const char* key, const std::string& v) { json.Key(key), json.String(v); }

} // namespace korvo
