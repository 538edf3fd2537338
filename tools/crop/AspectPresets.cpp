/*
 * Turns a preset id into its stored key text, its shown text and, for the whole list, rows with
 * separators. The id is the index into one constant table, so the table order, the group starts
 * and the ids of CAspectRatio must agree. Text flows one way: the parts of a table row are joined
 * with a token, and that joined form is translated when a shown text is asked for. The list
 * builder asks for it anew for each preset row, so nothing translated is kept here.
 */
#include "tools/crop/AspectPresets.h"

#include "gui/toolkit/TextHelpers.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{
// A plain blank could not separate the keys, because parts such as "(10 x 7)" hold blanks
// themselves. The token must not occur inside a part.
const char *const kSeparatorToken = "___SPACE___";
// Has to equal the context written in the table's QT_TRANSLATE_NOOP lines, since Qt finds a
// translation by context and source text together. The macro needs literals for lupdate, so a
// renamed context must be changed in both places.
const char *const kContext = "CCropTopControls";

// The translation keys of one preset; proportions are shown as they stand.
struct SAspectKeys
{
    // In the order they are shown. An entry with fewer than three parts leaves the rest null by
    // aggregate initialisation: id 0 has one part, id 3 two and id 57 three.
    const char *apParts[3];
};

// Indexed by preset id, so a row inserted or moved shifts the texts of the ids behind it and makes
// kGroupStarts wrong. QT_TRANSLATE_NOOP only marks a key for collection and leaves the literal as
// it is; the lookup comes later, in AspectRatioText.
constexpr SAspectKeys kAspectKeys[CAspectRatio::kCount] = {
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free")}}, // 0
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB_Fixed")}}, // 1
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB")}}, // 2
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(10 x 7)"}}, // 3
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(7 x 10)"}}, // 4
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(13 x 9)"}}, // 5
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(9 x 13)"}}, // 6
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(13 x 10)"}}, // 7
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(10 x 13)"}}, // 8
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(15 x 10)"}}, // 9
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(10 x 15)"}}, // 10
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(18 x 13)"}}, // 11
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(13 x 18)"}}, // 12
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(19 x 13)"}}, // 13
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(13 x 19)"}}, // 14
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(24 x 18)"}}, // 15
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(18 x 24)"}}, // 16
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(30 x 20)"}}, // 17
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(20 x 30)"}}, // 18
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst")}}, // 19
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 20
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Klassisch")}}, // 21
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig")}}, // 22
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 23
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross")}}, // 24
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 25
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film")}}, // 26
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 27
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Instamatic_Filme")}}, // 28
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Kleinbild_Halbformate")}}, // 29
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme")}}, // 30
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 31
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "2:1"}}, // 32
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "1:2"}}, // 33
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "3:2"}}, // 34
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "2:3"}}, // 35
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "4:3"}}, // 36
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "3:4"}}, // 37
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4")}}, // 38
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 39
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4")}}, // 40
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 41
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4")}}, // 42
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 43
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4")}}, // 44
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 45
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt")}}, // 46
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 47
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte")}}, // 48
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 49
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross")}}, // 50
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 51
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US")}}, // 52
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 53
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross")}}, // 54
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 55
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "3:2"}}, // 56
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "2:3", QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 57
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "4:3"}}, // 58
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "3:4", QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 59
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "5:3"}}, // 60
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "3:5", QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 61
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "5:4"}}, // 62
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "4:5", QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 63
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "16:9"}}, // 64
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "9:16", QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 65
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "16:10"}}, // 66
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "10:16", QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 67
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "17:10"}}, // 68
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "10:17", QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 69
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "25:16"}}, // 70
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "16:25", QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 71
};

// The first ids of the groups after the free entries.
constexpr int32_t kGroupStarts[] = {3, 19, 26, 32, 38, 46, 48, 56};

// Ids 0 to 2 match no start, so the list never opens with a separator.
bool StartsGroup(int32_t id)
{
    for (int32_t start : kGroupStarts)
        if (start == id)
            return true;
    return false;
}

int AspectRatioTypeId()
{
    // The function-local static registers the type on the first call only; later calls return the
    // stored id. The string is the name under which Qt's meta-type system finds the enum.
    static const int id = qRegisterMetaType<CAspectRatio::ERatios>("CAspectRatio::ERatios");
    return id;
}
} // namespace

QString AspectRatioKeyText(int32_t id)
{
    // The id is a plain integer, so a value outside the enum can arrive. It gives a null string
    // instead of a read beyond the table.
    if (id < 0 || id >= CAspectRatio::kCount)
        return QString();
    QStringList parts;
    // Null parts are skipped, so no token is left dangling at the end. Id 57 gives
    // "ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)", and id 0 gives its single key
    // without a token.
    for (const char *part : kAspectKeys[id].apParts)
        if (part)
            parts << QString::fromLatin1(part);
    return parts.join(QLatin1String(kSeparatorToken));
}

QString AspectRatioText(int32_t id)
{
    // Starts from the stored form, so both texts of a preset come from the same table row. Id 33
    // ends as the translated portrait key, a blank and "1:2".
    return TranslateList(QString::fromLatin1(kContext), AspectRatioKeyText(id), QString::fromLatin1(kSeparatorToken),
                         QStringLiteral(" "));
}

// Row numbers and ids drift apart with each separator: id 3 is row 4, and id 19 is row 21 because
// two separators precede it. A preset has to be found through eId, not through its position.
std::vector<SAspectListRow> AspectListRows(bool restricted)
{
    std::vector<SAspectListRow> rows;
    // Restricted stops after id 0, which starts no group, so the result is exactly one row.
    const int32_t count = restricted ? 1 : CAspectRatio::kCount;
    for (int32_t id = 0; id < count; ++id) {
        if (StartsGroup(id)) {
            // Only the flag is set. The eId stays at its default eFREE, so a reader has to test
            // bSeparator before taking eId for a preset.
            SAspectListRow separator;
            separator.bSeparator = true;
            rows.push_back(separator);
        }
        SAspectListRow row;
        row.eId = static_cast<CAspectRatio::ERatios>(id);
        row.strText = AspectRatioText(id);
        rows.push_back(row);
    }
    return rows;
}

QVariant AspectRatioToVariant(CAspectRatio::ERatios id)
{
    // Called for its side effect: the name is registered before a variant from here goes out, so
    // code that looks the type up by name finds it.
    AspectRatioTypeId();
    return QVariant::fromValue(id);
}
