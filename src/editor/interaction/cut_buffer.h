#pragma once
// The window's one-object cut buffer: the element a cut stored (PICTURE,
// CLIPART or TEXT, a copy standing in no document position), the picture-list
// entry of a cut picture frame
// ("FILE|SOURCE", empty for an empty frame or for other kinds). It is emptied
// whenever an album closes or another one is shown, so a stored FILE always
// names a file of the album on screen.

#include <pugixml.hpp>

#include <QString>

#include <memory>

class CutBuffer {
public:
  bool Empty() const { return !(doc_ && doc_->document_element()); }
  // The stored element, or an empty node.
  pugi::xml_node Element() const {
    return doc_ ? doc_->document_element() : pugi::xml_node();
  }
  const QString &sCutPic() const { return sCutPic_; }

  // Copies the element; an empty node leaves the buffer empty.
  void Store(const pugi::xml_node &element, const QString &picEntry) {
    Clear();
    if (!element)
      return;
    doc_ = std::make_shared<pugi::xml_document>();
    doc_->append_copy(element);
    sCutPic_ = picEntry;
  }
  void Clear() {
    doc_.reset();
    sCutPic_.clear();
  }

private:
  std::shared_ptr<pugi::xml_document> doc_;
  QString sCutPic_;
};
