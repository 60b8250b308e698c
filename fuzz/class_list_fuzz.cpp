// Fuzz entry point for the class files a teacher hands the tool: the class list and the
// key. Besides not crashing: a list that reads has students with an identifier each, no
// identifier twice; a key that reads writes back to text that reads to the same rows.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>

#include "practice/ClassKey.h"
#include "practice/ClassList.h"

#include "FuzzCheck.h"

using namespace korvo;
using namespace korvo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const ClassList list = ReadClassList(bytes);
    if (list.error.empty()) {
        Check(!list.students.empty());
        std::set<std::string> ids;
        for (const ClassStudent& s : list.students) {
            Check(!s.identifier.empty());
            Check(ids.insert(s.identifier).second);
            Check(!s.FullName().empty());
        }
    } else {
        Check(list.students.empty());
    }

    const KeyRead key = ReadKey(bytes);
    if (!key.error.empty()) {
        Check(key.rows.empty());
        return 0;
    }
    // Rows of one key all ask for the same answers.
    const std::string text = WriteKey(key.rows, key.identifierHeader);
    const KeyRead again = ReadKey(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    Check(again.error.empty() && again.rows.size() == key.rows.size());
    for (size_t i = 0; i < key.rows.size(); ++i) {
        Check(again.rows[i].identifier == key.rows[i].identifier);
        Check(again.rows[i].answers.size() == key.rows[i].answers.size());
        for (size_t a = 0; a < key.rows[i].answers.size(); ++a)
            Check(again.rows[i].answers[a].expected == key.rows[i].answers[a].expected);
    }
    return 0;
}
