/*
 * Colours the formula text in a QScintilla editor. The splitting into styles is done by
 * formula::ColoreTexte; this lexer reads the text from the editor, turns the result into runs and
 * supplies the name, colour and font of each style. Style numbers are the values of the Style
 * enumeration, so both sides must keep the same numbering.
 */
#include "formula/qt/LexerFormule.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QColor>
#include <QFont>

#include "formula/TexteFormule.h"
#include "platform/qt/QtPlatform.h"

using formule::Style;

TLexerFormule::TLexerFormule(QObject* parent) : QsciLexerCustom(parent) {}

const char* TLexerFormule::language() const
{
    return "Formule";
}

QString TLexerFormule::description(int style) const
{
    // The range test comes before the cast; an empty description tells QScintilla that the style
    // does not exist.
    if (style < 0 || style >= formule::NombreStyles)
        return {};
    return plat::VersQString(formule::NomStyle(static_cast<Style>(style)));
}

QColor TLexerFormule::defaultColor(int style) const
{
    switch (static_cast<Style>(style)) {
    case Style::PointVirgule:
    case Style::Fonction:
    case Style::FermeFonction:
        return QColor(0x80, 0x00, 0x00); // maroon
    case Style::Operateur:
    case Style::Commentaire:
        return QColor(0x00, 0x80, 0x00); // green
    case Style::Chaine:
        return QColor(0x00, 0x00, 0xFF); // blue
    case Style::OperateurLogique:
    case Style::Parenthese:
        return QColor(0x80, 0x80, 0x80); // grey
    case Style::Macro:
        return QColor(0x00, 0x80, 0x80); // teal
    case Style::Nombre:
        return QColor(0xFF, 0x00, 0x00); // red
    default:
        return QColor(Qt::black);
    }
}

QFont TLexerFormule::defaultFont(int style) const
{
    QFont f(QStringLiteral("Courier New"), 10);
    f.setStyleHint(QFont::TypeWriter);
    switch (static_cast<Style>(style)) {
    case Style::PointVirgule:
    case Style::Fonction:
        // Larger than the 10 points of the other styles, closing of a function included.
        f.setPointSize(12);
        f.setBold(true);
        f.setItalic(true);
        break;
    case Style::FermeFonction:
        f.setBold(true);
        f.setItalic(true);
        break;
    case Style::Commentaire:
        f.setItalic(true);
        break;
    case Style::Nombre:
        f.setBold(true);
        break;
    default:
        break;
    }
    return f;
}

void TLexerFormule::styleText(int, int)
{
    QsciScintilla* memo = editor();
    // A lexer not attached to an editor has no text to style.
    if (!memo)
        return;
    const int longueur = static_cast<int>(memo->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    // One byte more than the text, for the NUL that SCI_GETTEXT writes at the end; the resize
    // below removes it so that it is not styled.
    QByteArray octets(longueur + 1, '\0');
    memo->SendScintilla(QsciScintilla::SCI_GETTEXT, static_cast<unsigned long>(longueur + 1), octets.data());
    octets.resize(longueur);
    const std::vector<Style> styles = formule::ColoreTexte(std::string_view(octets.constData(), octets.size()));
    startStyling(0);
    // Groups equal neighbouring styles into one call. Nombre, Nombre, Operateur gives a run of 2,
    // then a run of 1. Lengths count bytes, not characters, as Scintilla expects, and each call
    // continues where the previous one stopped.
    for (size_t i = 0; i < styles.size();) {
        size_t j = i + 1;
        while (j < styles.size() && styles[j] == styles[i])
            ++j;
        setStyling(static_cast<int>(j - i), static_cast<int>(styles[i]));
        i = j;
    }
}
