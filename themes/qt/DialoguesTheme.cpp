/*
 * Builds two modal dialogs that edit strings belonging to their caller. Each constructor keeps
 * references to those strings and fills its controls from them, and ValideOk writes the controls
 * back through the same references. The strings must therefore outlive the dialog. The source
 * editor also relies on a local lexer class that sets the fonts and colours of the CSS text.
 */
#include "themes/qt/DialoguesTheme.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qsciscintilla.h>

#include <QFormLayout>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "themes/Textes.h"
#include "themes/RechercheLigne.h"
#include "themes/Theme.h"

namespace tx = textes::themes;
using namespace champs_theme;

namespace {

// QScintilla's CSS lexer in the editor's colours, all in "Courier New".
class LexerCSS : public QsciLexerCSS {
public:
    explicit LexerCSS(QObject* parent) : QsciLexerCSS(parent)
    {
        const QFont police(QStringLiteral("Courier New"), 10);
        setDefaultFont(police);
        // Style -1 sets the font of all styles at once, so this has to come before the italic font
        // of the comments, which it would otherwise overwrite.
        setFont(police, -1);
        QFont italique = police;
        italique.setItalic(true);
        setColor(QColor(0, 0, 128), Comment);
        setFont(italique, Comment);
        for (int s : {DoubleQuotedString, SingleQuotedString})
            setColor(QColor(0, 0, 255), s);
        setColor(QColor(0, 128, 128), Operator);
    }
};

} // namespace

TFenAssocierClasse::TFenAssocierClasse(QWidget* proprietaire, std::string& macroClasse, std::string& nomClasse)
    : TDialogueBase(proprietaire), macro_(macroClasse), nom_(nomClasse)
{
    setWindowTitle(plat::VersQString(tx::TitreAssocierClasse));
    edtNomClasse = new QLineEdit(plat::VersQString(nom_), this);
    edtNomClasse->setObjectName(QStringLiteral("edtNomClasse"));
    edtNomMacro = new QLineEdit(plat::VersQString(macro_), this);
    edtNomMacro->setObjectName(QStringLiteral("edtNomMacro"));
    auto* d = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(plat::VersQString(tx::NomClasse), edtNomClasse);
    f->addRow(plat::VersQString(tx::MacroClasse), edtNomMacro);
    d->addLayout(f);
    btnOk = plat::AjouteBoutonsOkAnnuler(this, d, "btnOk", "Ok", &btnAnnuler);
    edtNomClasse->setFocus();
}

bool TFenAssocierClasse::ValideOk()
{
    // Both fields pass through ChampStockable, so the caller's strings may differ from what was
    // typed.
    macro_ = ChampStockable(plat::DepuisQString(edtNomMacro->text()));
    nom_ = ChampStockable(plat::DepuisQString(edtNomClasse->text()));
    return true;
}

bool TFenAssocierClasse::eventFilter(QObject* objet, QEvent* e)
{
    // The space is swallowed by returning true, and insert() puts "_" at the cursor, replacing any
    // selection as a typed character would.
    if (objet == edtNomClasse && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->text() == QStringLiteral(" ")) {
        edtNomClasse->insert(QStringLiteral("_"));
        return true;
    }
    return TDialogueBase::eventFilter(objet, e);
}

TSourceCSS::TSourceCSS(QWidget* proprietaire, std::string& texte, const std::string& recherche1,
                       const std::string& recherche2)
    : TDialogueBase(proprietaire), texte_(texte)
{
    setWindowTitle(plat::VersQString(tx::TitreSourceCSS));
    setSizeGripEnabled(true);
    setWindowState(Qt::WindowMaximized);
    memo = new QsciScintilla(this);
    memo->setObjectName(QStringLiteral("memo"));
    memo->setLexer(new LexerCSS(memo));
    // This mode governs the lines typed from now on; line ends already in the loaded text keep
    // their form until ValideOk converts them.
    memo->setEolMode(QsciScintilla::EolWindows);
    memo->setWrapMode(QsciScintilla::WrapWord);
    memo->setFolding(QsciScintilla::NoFoldStyle);
    memo->setText(plat::VersQString(texte_));
    // The line is counted from 0, as setCursorPosition expects, and searched in the same text the
    // editor has just received.
    const int ligne = LigneCurseurCSS(texte_, recherche1, recherche2);
    memo->setCursorPosition(ligne, 0);
    memo->ensureLineVisible(ligne);
    auto* d = new QVBoxLayout(this);
    d->addWidget(memo);
    btnOK = plat::AjouteBoutonsOkAnnuler(this, d, "btnOK", "OK", &btnAnnuler);
    memo->setFocus();
}

bool TSourceCSS::ValideOk()
{
    // The style sheets' lines end with CR LF, whatever line ends the text came with.
    memo->convertEols(QsciScintilla::EolWindows);
    texte_ = plat::DepuisQString(memo->text());
    return true;
}
