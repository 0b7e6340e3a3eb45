#include "document/album_colours.h"

#include "app/colour.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <QSet>
#include <QStringList>

namespace modGlobal {

namespace {

// The report names this many texts at most; a broken document may hold thousands.
constexpr qsizetype kNamedTexts = 5;

class UnreadableColours final : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (node.type() != pugi::node_element) return true;
        for (const char* name : kColourAttributes) {
            const pugi::xml_attribute a = node.attribute(name);
            if (!a) continue;
            const QString text = QString::fromUtf8(a.value());
            if (IsColourText(text)) continue;
            ++count;
            if (!seen.contains(text)) {
                seen.insert(text);
                texts << text;
            }
        }
        return true;
    }
    int count = 0;
    QStringList texts; // each once, in document order
    QSet<QString> seen;
};

} // namespace

void ReportUnreadableColours(const platform::XmlDocument& doc, const QString& file) {
    UnreadableColours found;
    pugi::xml_node whole = doc.doc(); // its root element among the nodes walked
    whole.traverse(found);
    if (found.texts.isEmpty()) return;
    QStringList named;
    for (const QString& t : found.texts.mid(0, kNamedTexts)) named << u'\'' + t + u'\'';
    if (found.texts.size() > kNamedTexts) named << QStringLiteral("...");
    const QString counted = found.count == 1 ? QStringLiteral("A colour") : QStringLiteral("%1 colours").arg(found.count);
    const QString description = QStringLiteral("%1 of '%2' cannot be read and show as black: %3")
                                    .arg(counted, platform::ShownPath(file), named.join(QStringLiteral(", ")));
    MarkColoursReported(found.texts);
    platform::ReportError({platform::errTypeMismatch, description}, QStringLiteral("modGlobal:RGB2VB"));
}

} // namespace modGlobal
