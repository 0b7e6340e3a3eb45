#pragma once
// A hidden form with a text frame's controls, as a page holds them (a text box, a turned text's
// picture box and a frame box), and TEXT elements with every attribute a built frame has.

#include "document/album_spec.h"
#include "canvas/canvas_side.h"
#include "platform/errors.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <initializer_list>
#include <utility>

namespace textframetest {

struct TextForm : platform::FormOf<TextForm> {
    TextForm() : FormOf("frmTexts") {}
    platform::RichTextBox* box = nullptr;
    platform::PictureBox* turned = nullptr;
    platform::PictureBox* frame = nullptr;
    void CreateControls() override {
        SetClientSizeTwips(15000, 15000);
        Create(box, "box");
        box->SetBorderStyle(0);
        box->Move(0, 0, 3000, 1500);
        Create(turned, "turned");
        turned->Move(0, 3000, 1500, 3000);
        Create(frame, "frame");
        frame->SetBorderStyle(0);
    }
};

// What a side keeps of the text shown, as HALIGN "|" ROTATION "#" text.
inline QString Joined(const CanvasSide::TextFacts& f) { return f.halign + u'|' + f.rotation + u'#' + f.text; }

class TextFrameTest : public ::testing::Test {
protected:
    using Attributes = std::initializer_list<std::pair<const char*, const char*>>;

    void SetUp() override {
        // 100 mm in 10000 units: one unit is 0.56692913 twips.
        modGlobal::iPageWidthMM = 100;
        modGlobal::iPageHeightMM = 100;
        modGlobal::lPageWidth = 10000;
        modGlobal::lPageHeight = 10000;
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
    }
    void TearDown() override {
        platform::SetErrorHandler({});
        platform::UnloadAllForms();
        QCoreApplication::processEvents();
    }
    // A TEXT element with every attribute a built frame has, then the given ones over them (a null
    // value removes one).
    pugi::xml_node Text(const QString& text, Attributes attrs = {}) {
        doc.reset();
        pugi::xml_node t = doc.append_child("TEXT");
        for (const auto& [name, value] : Attributes{{"LEFT", "0"}, {"TOP", "0"}, {"WIDTH", "1411"}, {"HEIGHT", "1000"},
                                                    {"FONT", "Times New Roman"}, {"SIZE", "12pt"}, {"HALIGN", "CENTER"},
                                                    {"ROTATION", "0"}, {"UNDERLINE", "0"}, {"COLOR", ""}, {"EMPH", ""}})
            t.append_attribute(name).set_value(value);
        for (const auto& [name, value] : attrs) {
            if (!value) t.remove_attribute(name);
            else if (t.attribute(name)) t.attribute(name).set_value(value);
            else t.append_attribute(name).set_value(value);
        }
        if (!text.isEmpty()) t.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
        return t;
    }
    platform::RichTextBox& box = *TextForm::Get().box;
    platform::PictureBox& turned = *TextForm::Get().turned;
    platform::PictureBox& frame = *TextForm::Get().frame;
    CanvasSide::TextFacts shown; // what the frame's side keeps of the text last laid out
    pugi::xml_document doc;
    QStringList errors;
};

} // namespace textframetest
