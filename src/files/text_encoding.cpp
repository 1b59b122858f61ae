// Windows-1252 for user-typed protocol lines, converted with iconv.
#include "files/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "game/errors.h"

namespace {

// Five bytes have no character in Windows-1252. They are read as the control characters of
// the same code, as Windows does, and written back as the same bytes.
constexpr std::array<unsigned char, 5> UnassignedBytes = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool IsUnassigned(unsigned char byte)
{
    return std::find(UnassignedBytes.begin(), UnassignedBytes.end(), byte) != UnassignedBytes.end();
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

class Converter {
public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from))
    {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1)) throw IoError("Zeichensatz Windows-1252 nicht verfügbar");
    }
    ~Converter() { iconv_close(descriptor_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns how many input bytes were used. Stops before an
    // input byte sequence that has no conversion.
    std::size_t Convert(std::string_view input, std::string& output)
    {
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        std::array<char, 256> buffer;
        while (inLeft > 0) {
            char* out = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t result = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
            output.append(buffer.data(), buffer.size() - outLeft);
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return input.size() - inLeft;
    }

private:
    iconv_t descriptor_;
};

}  // namespace

std::string Windows1252FromUtf8(std::string_view utf8)
{
    if (IsAscii(utf8)) return std::string(utf8);
    Converter converter("CP1252", "UTF-8");
    std::string bytes;
    while (!utf8.empty()) {
        utf8.remove_prefix(converter.Convert(utf8, bytes));
        if (utf8.empty()) break;
        const unsigned char lead = static_cast<unsigned char>(utf8[0]);
        const std::size_t length = std::min(Utf8SequenceLength(lead), utf8.size());
        // U+0081 and its kin are C2 81 in UTF-8: the unassigned bytes read back in.
        if (length == 2 && lead == 0xC2 && IsUnassigned(static_cast<unsigned char>(utf8[1])))
            bytes += utf8[1];
        else
            bytes += '?';
        utf8.remove_prefix(length);
    }
    return bytes;
}

std::string Utf8FromWindows1252(std::string_view bytes)
{
    if (IsAscii(bytes)) return std::string(bytes);
    Converter converter("UTF-8", "CP1252");
    std::string utf8;
    while (!bytes.empty()) {
        bytes.remove_prefix(converter.Convert(bytes, utf8));
        if (bytes.empty()) break;
        utf8 += static_cast<char>(0xC2);
        utf8 += bytes[0];
        bytes.remove_prefix(1);
    }
    return utf8;
}
