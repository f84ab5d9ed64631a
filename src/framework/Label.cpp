#include "framework/Label.h"

#include <algorithm>

#include "framework/FaceName.h"
#include "framework/UnicodeText.h"
#include "framework/Win32Color.h"
#include "framework/Win32Form.h"

namespace vantrel {

Label::Label(Win32Form* parent) : Component(parent), parent_(parent) {
  parent_->controls_.push_back(this);
  SetFont(font_);
}

Label::~Label() {
  auto& controls = parent_->controls_;
  controls.erase(std::remove(controls.begin(), controls.end(), this), controls.end());
}

void Label::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  drawnCaption_ = ToWide(caption_);
  AdjustSize();
  Invalidate();
}

namespace {

LOGFONTW DescriptionOf(const LabelFont& font) {
  LOGFONTW description{};
  description.lfHeight = -font.height;  // a character height, not a cell height
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfUnderline = font.underline ? TRUE : FALSE;
  // Any character set: the face is asked for by name. A character set the
  // face lacks (Shift-JIS for a Korean or a Latin face) would have the font
  // mapper draw another face that has it.
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  // Smoothed edges would mix the text colour with the keyed-out fill.
  description.lfQuality = NONANTIALIASED_QUALITY;
  description.lfPitchAndFamily = DEFAULT_PITCH;
  SetFaceName(description, font.face);
  return description;
}

int LineHeight(HDC dc) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return metrics.tmHeight;
}

}  // namespace

void Label::SetFont(const LabelFont& font) {
  font_ = font;
  const LOGFONTW description = DescriptionOf(font_);
  measureFont_.reset();  // a font selected into a DC cannot be deleted
  fontHandle_.Reset(CreateFontIndirectW(&description));
  measureFont_.emplace(measure_.Get(), fontHandle_.Get());
  lineHeight_ = LineHeight(measure_.Get());
  AdjustSize();
  Invalidate();
}

SIZE Label::ExtentWith(const LabelFont& font) const {
  const LOGFONTW description = DescriptionOf(font);
  const GdiObject<HFONT> handle(CreateFontIndirectW(&description));
  const MemoryDC dc(nullptr);
  const SelectedObject selected(dc.Get(), handle.Get());
  return CaptionExtent(dc.Get(), LineHeight(dc.Get()));
}

SIZE Label::CaptionExtent(HDC dc, int lineHeight) const {
  SIZE extent{0, 0};
  GetTextExtentPoint32W(dc, drawnCaption_.c_str(), static_cast<int>(drawnCaption_.size()), &extent);
  extent.cy = caption_.empty() ? 0 : lineHeight;  // an empty caption takes no room
  return extent;
}

void Label::SetColor(TColor color) {
  color_ = color;
  Invalidate();
}

void Label::SetWidth(int width) {
  Invalidate();
  width_ = width;
  Invalidate();
}

void Label::AdjustSize() {
  const SIZE extent = CaptionExtent(measure_.Get(), lineHeight_);
  Invalidate();
  width_ = extent.cx;
  height_ = extent.cy;
  Invalidate();
}

void Label::Invalidate() {
  if (!parent_->HandleAllocated()) return;
  const RECT area{left_, top_, left_ + width_, top_ + height_};
  parent_->InvalidateArea(area);
}

void Label::Repaint() {
  Invalidate();
  parent_->Update();
}

void Label::Paint(HDC dc) {
  RECT area{left_, top_, left_ + width_, top_ + height_};
  const GdiObject<HBRUSH> fill(CreateSolidBrush(ColorRefFor(color_)));
  FillRect(dc, &area, fill.Get());
  const SelectedObject font(dc, fontHandle_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorRefFor(font_.color));
  TextOutW(dc, left_, top_, drawnCaption_.c_str(), static_cast<int>(drawnCaption_.size()));
}

}  // namespace vantrel
