/*
 * Reads a DIALOGEX template resource into its client size, its optional font and each control's id
 * and rectangle, then places a live dialog's controls from them. TemplateReader walks the bytes
 * with a running offset and checks every read against the resource size, so a truncated template
 * throws Exception instead of reading past its end. The constructor takes the header fields in
 * their fixed order, skipping the ones the layout does not use, then reads one DWORD-aligned
 * record per control. ApplyTo finds each recorded id in the dialog and scales its edges for the
 * DPIs given.
 */
#include "framework/DialogLayout.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/Exception.h"
#include "framework/WindowDpi.h"

namespace vantrel {
namespace {

// Reads the fields of a template in order, never past its end.
class TemplateReader final {
 public:
  TemplateReader(const BYTE* data, std::size_t size) : data_(data), size_(size) {}

  template <typename Value>
  Value Read() {
    Require(sizeof(Value));
    Value value;
    std::memcpy(&value, data_ + offset_, sizeof value);
    offset_ += sizeof value;
    return value;
  }
  void Skip(std::size_t bytes) {
    Require(bytes);
    offset_ += bytes;
  }
  // A name or ordinal field: 0 for none, 0xFFFF and an ordinal, or a
  // zero-terminated UTF-16 string.
  void SkipNameOrOrdinal() {
    const auto first = Read<std::uint16_t>();
    // An ordinal is the 0xFFFF marker followed by one more WORD. Anything else starts a string
    // whose first unit has already been read, so the loop carries on from it, and a first unit of
    // 0 means the field is empty.
    if (first == 0xFFFF) {
      Skip(2);
    } else {
      for (std::uint16_t unit = first; unit != 0;) unit = Read<std::uint16_t>();
    }
  }
  std::wstring ReadString() {
    std::wstring text;
    for (auto unit = Read<std::uint16_t>(); unit != 0; unit = Read<std::uint16_t>()) {
      text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
  }
  // Rounds up to a multiple of 4, counted from the template's start: an offset of 37 becomes 40,
  // and 40 stays 40.
  void AlignToDword() { offset_ = (offset_ + 3) & ~std::size_t{3}; }

 private:
  void Require(std::size_t bytes) const {
    if (offset_ + bytes > size_) throw Exception("A dialog template ends too early");
  }

  const BYTE* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

}  // namespace

DialogLayout::DialogLayout(HINSTANCE module, int templateId) {
  const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(templateId), RT_DIALOG);
  const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  const auto* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
  if (!data) throw Exception("Dialog template " + std::to_string(templateId) + " is missing");
  TemplateReader reader(data, SizeofResource(module, resource));

  const auto version = reader.Read<std::uint16_t>();
  const auto signature = reader.Read<std::uint16_t>();
  if (version != 1 || signature != 0xFFFF) {
    throw Exception("Dialog template " + std::to_string(templateId) + " is not a DIALOGEX");
  }
  reader.Skip(2 * sizeof(std::uint32_t));  // help id, extended style
  const auto style = reader.Read<std::uint32_t>();
  const auto itemCount = reader.Read<std::uint16_t>();
  reader.Skip(2 * sizeof(std::int16_t));  // position: the dialog places itself
  clientSize_.cx = reader.Read<std::int16_t>();
  clientSize_.cy = reader.Read<std::int16_t>();
  reader.SkipNameOrOrdinal();  // menu
  reader.SkipNameOrOrdinal();  // window class
  reader.ReadString();         // caption
  // The font block is present only when the style asks for it. DS_SHELLFONT includes the
  // DS_SETFONT bit, so either style sets font_; without both, the optional stays empty.
  if (style & (DS_SETFONT | DS_SHELLFONT)) {
    FontSpec font{};
    font.pointSize = reader.Read<std::uint16_t>();
    font.weight = reader.Read<std::uint16_t>();
    font.italic = reader.Read<BYTE>() != 0;
    font.charset = reader.Read<BYTE>();
    font.face = reader.ReadString();
    font_ = std::move(font);
  }

  for (std::uint16_t index = 0; index < itemCount; ++index) {
    // Each item record starts on a DWORD boundary, which the variable-length strings of the record
    // before it may not end on.
    reader.AlignToDword();
    reader.Skip(3 * sizeof(std::uint32_t));  // help id, extended style, style
    Item item{};
    item.bounds.left = reader.Read<std::int16_t>();
    item.bounds.top = reader.Read<std::int16_t>();
    // Kept as edges, not as a size: x 10 with width 20 gives left 10 and right 30, so ApplyTo can
    // scale each edge on its own.
    item.bounds.right = item.bounds.left + reader.Read<std::int16_t>();
    item.bounds.bottom = item.bounds.top + reader.Read<std::int16_t>();
    item.id = static_cast<std::int32_t>(reader.Read<std::uint32_t>());
    reader.SkipNameOrOrdinal();                 // window class
    reader.SkipNameOrOrdinal();                 // text
    // The creation-data count is a byte length; a count of 0 skips nothing.
    reader.Skip(reader.Read<std::uint16_t>());  // creation data
    items_.push_back(item);
  }
}

SIZE DialogLayout::ApplyTo(HWND dialog, int dpi, int widthDpi) const {
  const auto across = [widthDpi](LONG pixels) { return ScaleForDpi(pixels, widthDpi); };
  const auto down = [dpi](LONG pixels) { return ScaleForDpi(pixels, dpi); };
  for (const Item& item : items_) {
    const HWND control = GetDlgItem(dialog, item.id);
    if (!control) continue;
    // Edges scaled, not sizes: controls that meet at 96 dpi still meet.
    const int left = across(item.bounds.left);
    const int top = down(item.bounds.top);
    // At 144 dpi, edges 10 and 30 become 15 and 45, which gives a width of 30.
    SetWindowPos(control, nullptr, left, top, across(item.bounds.right) - left,
                 down(item.bounds.bottom) - top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return {across(clientSize_.cx), down(clientSize_.cy)};
}

}  // namespace vantrel
