#pragma once
// JSON texts of save objects: members named after the fields, in field order.
#include <string>
#include <string_view>

#include "platform/save/ISaveObject.h"

namespace engine {

class SaveJson {
public:
    static std::string Write(ISaveObject& object);
    // Reads `text` into `object`; missing members keep their defaults, unknown ones are ignored.
    // False with a reason (the member, as in "ZoneSaves[1].isOpened") when the text is not a JSON
    // object or a member has the wrong type or is out of range; `object` is then half-read and
    // should be dropped.
    static bool Read(std::string_view text, ISaveObject& object, std::string& error);
};

}  // namespace engine
