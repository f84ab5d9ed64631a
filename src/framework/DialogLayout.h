#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// The layout stored in a DIALOGEX template, read as pixels: our templates
// give every position and size in pixels of the client area, so that a
// layout does not shift with the metrics of whatever font stands in for the
// dialog's face. Every control of such a template has an id of its own.
class DialogLayout final {
 public:
  struct Item {
    int id;
    RECT bounds;
  };
  // The FONT statement of the template.
  struct FontSpec {
    int pointSize;
    int weight;
    bool italic;
    BYTE charset;
    std::wstring face;
  };

  // Reads template `templateId` of `module`; throws Exception when it is
  // missing or is not a well-formed DIALOGEX template.
  DialogLayout(HINSTANCE module, int templateId);

  SIZE ClientSize() const { return clientSize_; }
  const std::vector<Item>& Items() const { return items_; }
  const std::optional<FontSpec>& Font() const { return font_; }

  // Places each control of `dialog` by its id, every edge scaled from 96 to
  // `widthDpi` pixels per inch across and to `dpi` down, and returns the
  // client size scaled alike.
  SIZE ApplyTo(HWND dialog, int dpi, int widthDpi) const;

 private:
  SIZE clientSize_{};
  std::vector<Item> items_;
  std::optional<FontSpec> font_;
};

}  // namespace vantrel
