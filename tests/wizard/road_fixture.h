#pragma once
// A wizard road in a test: the shipped texts and pictures as the program folder, an albums root of
// its own, the errors reported by the steps recorded, and the album document a road's last step
// wrote read back; every window and the wizard's choices reset before and after (wizard_fixture.h).

#include "app/edition.h"
#include "app/settings_state.h"
#include "ui/control_routines.h"
#include "app/loaded_texts.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "wizard/wizard_state.h"
#include "wizard/wizard_step.h"
#include "wizard_fixture.h"
#include "wizard_runner.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace wizardtest {

class RoadTest : public WizardTest {
protected:
    // The steps whose reported errors StepErrors gives.
    explicit RoadTest(std::initializer_list<platform::Form*> steps) : m_steps(steps) {}

    void SetUp() override {
        WizardTest::SetUp();
        ASSERT_TRUE(m_root.isValid());
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        modGlobal::sPartner = QStringLiteral("Brenzo"); // the edition without an icon file
        modGlobal::sLanguage = QStringLiteral("en");
        modGlobal::SelectEdition();
        modGlobal::LoadLateTexts();
        modGlobal::sAlbumsRoot = m_root.path() + u'\\';
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
    }

    // The album folder the first step would have made for `name`.
    void NewAlbum(const QString& name) {
        modGlobal::sNewAlbumName = name;
        ASSERT_TRUE(QDir(m_root.path()).mkpath(name));
    }
    // What the road's last step created for the album of NewAlbum.
    struct Made {
        bool exists = false;
        QString pageType, cover, orientation;
        int pages = 0;
    };
    Made Album() const {
        Made made;
        const QString name = modGlobal::sNewAlbumName;
        platform::XmlDocument album;
        if (!album.Load(m_root.path() + u'/' + name + u'/' + name + QStringLiteral(".aml"))) return made;
        const pugi::xml_node root = album.documentElement();
        made.exists = true;
        made.pageType = platform::Attr(root, "PAGETYPE");
        made.cover = platform::Attr(root, "COVER");
        made.orientation = platform::Attr(root, "ORIENTATION");
        for (pugi::xml_node page = root.child("PAGE"); page; page = page.next_sibling("PAGE")) ++made.pages;
        return made;
    }
    // The errors reported at a location of one of the road's steps.
    QStringList StepErrors() const {
        QStringList mine;
        for (const QString& e : errors)
            for (platform::Form* f : m_steps)
                if (e.section(u' ', 1).startsWith(f->Name() + u':')) mine << e;
        return mine;
    }

    QStringList errors;

private:
    std::vector<platform::Form*> m_steps;
    QTemporaryDir m_root;
};

} // namespace wizardtest
