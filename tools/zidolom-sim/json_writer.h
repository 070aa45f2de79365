#pragma once

#include <string>
#include <vector>

namespace zidolom {

// Writes one line of JSON, placing the commas itself.
class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(const std::string& name);
    JsonWriter& string(const std::string& value);
    JsonWriter& number(long long value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();
    const std::string& text() const { return out_; }

  private:
    void beforeValue();
    void quote(const std::string& value);

    std::string out_;
    // Per open bracket: whether a value was already written in it.
    std::vector<bool> filled_;
    bool afterKey_ = false;
};

}  // namespace zidolom
