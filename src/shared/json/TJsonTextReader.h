#pragma once

#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

namespace shared {

// Thrown where the text is not JSON this reader accepts.
class TJsonTextReaderError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads JSON text value by value, straight into typed values, so that large documents need no QJsonObject tree on
// the way in. It is deliberately narrower than Qt's parser: whatever it accepts, Qt reads with the same meaning, and
// whatever it is unsure of (duplicates aside, which callers check) it rejects with TJsonTextReaderError, so that a
// caller can hand such text to Qt instead: lone surrogate escapes, Unicode non-characters, numbers out of a double's
// range, a byte-order mark and nesting deeper than MaximumDepth.
class TJsonTextReader
{
public:
    enum class EType { Object, Array, String, Number, Bool, Null };

    static constexpr int MaximumDepth = 256;

    TJsonTextReader(const char* Begin, const char* End);

    // The type of the next value; throws at the end of the text or on a byte no value starts with.
    EType peek();

    void beginObject();
    // The next member's key, decoded to UTF-8 into Key (reused, so that reading keys allocates nothing once it has
    // grown); false at the object's closing brace, which is consumed.
    bool nextKey(std::string& Key);

    void beginArray();
    // True when another element follows; false at the array's closing bracket, which is consumed.
    bool nextElement();

    // The next string decoded to UTF-8.
    void readString(std::string& Text);
    QString readString();
    double readNumber();
    bool readBool();
    void readNull();
    // Any value, objects and arrays included.
    void skipValue();

    // Only white space may follow the document.
    void expectEnd();

    const char* position() const { return m_pNext; }

private:
    [[noreturn]] void fail(const char* What) const;
    void skipSpace();
    void expect(char Byte);
    bool separatorOrClose(char Closing);
    void appendCodeUnit(std::string& Text);
    void appendUtf8Sequence(std::string& Text);

    const char* m_pNext;
    const char* m_pEnd;
    // Per open object or array: whether its next member is the first (no comma before it).
    std::vector<char> m_FirstMember;
    std::string m_Scratch;
};

} // namespace shared
