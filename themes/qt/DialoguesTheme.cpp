#include "themes/qt/DialoguesTheme.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qsciscintilla.h>

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "themes/Textes.h"
#include "themes/PatchsCSS.h"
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

QComboBox* ListeModifiable(QWidget* parent, const std::vector<std::string>& valeurs, const std::string& texte)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    QStringList items;
    for (const auto& v : valeurs)
        items << plat::VersQString(v);
    items.sort();
    c->addItems(items);
    c->setEditText(plat::VersQString(texte));
    return c;
}

// Field numbers of the macro and value of pair k (1 to 7, 8 the class pair).
int ChampMacro(int k)
{
    return k == 8 ? MacroClasse : k == 1 ? Macro1 : Macro2 + 2 * (k - 2);
}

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
    macro_ = ChampStockable(plat::DepuisQString(edtNomMacro->text()));
    nom_ = ChampStockable(plat::DepuisQString(edtNomClasse->text()));
    return true;
}

bool TFenAssocierClasse::eventFilter(QObject* objet, QEvent* e)
{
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
    memo->setEolMode(QsciScintilla::EolWindows);
    memo->setWrapMode(QsciScintilla::WrapWord);
    memo->setFolding(QsciScintilla::NoFoldStyle);
    memo->setText(plat::VersQString(texte_));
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

TFenPtesEltTheme::TFenPtesEltTheme(QWidget* proprietaire, TElementTheme* element,
                                   const std::vector<std::vector<std::string>>& listes, bool nouveau,
                                   std::uint8_t* fontesModifiees)
    : TDialogueBase(proprietaire), element_(element), fontesModifiees_(fontesModifiees)
{
    setWindowTitle(plat::VersQString(tx::TitreElement));
    auto* d = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cboGenre = new QComboBox(this);
    cboGenre->setEditable(true);
    cboGenre->addItems({"Col", "Img", "Fonte", "Alignement", "Bordure", "Padding", "Cursor", "MemoHtml", "Div"});
    cboGenre->setEditText(plat::VersQString(element->Champ(Genre)));
    cboGenre->setEnabled(nouveau);
    f->addRow(plat::VersQString(tx::Genre), cboGenre);
    auto liste = [&](size_t i) { return i < listes.size() ? listes[i] : std::vector<std::string>{}; };
    cboFamille = ListeModifiable(this, liste(0), element->Champ(Famille));
    f->addRow(plat::VersQString(tx::ChapitrePrincipal), cboFamille);
    for (int k = 0; k < 4; ++k) {
        cboSousRubrique[k] = ListeModifiable(this, liste(static_cast<size_t>(k + 1)), element->Rubrique(k + 1));
        f->addRow(plat::VersQString(std::string(tx::SousRubrique) + std::to_string(k + 1) + " :"), cboSousRubrique[k]);
    }
    edtValeurEnClair = new QLineEdit(plat::VersQString(element->Champ(NomClair)), this);
    f->addRow(plat::VersQString(tx::NomDuTheme), edtValeurEnClair);
    d->addLayout(f);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(plat::VersQString(tx::Codes), this), 0, 1);
    g->addWidget(new QLabel(plat::VersQString(tx::Valeurs), this), 0, 2);
    for (int k = 1; k <= 8; ++k) {
        edtMacro[k - 1] = new QLineEdit(plat::VersQString(element->MacroPaire(k)), this);
        edtValeur[k - 1] = new QLineEdit(plat::VersQString(element->ValeurPaire(k)), this);
        g->addWidget(new QLabel(k == 8 ? plat::VersQString(tx::Classe) : QString::number(k), this), k, 0);
        g->addWidget(edtMacro[k - 1], k, 1);
        g->addWidget(edtValeur[k - 1], k, 2);
    }
    d->addLayout(g);
    btnCodeCSS = new QPushButton(plat::VersQString(tx::AccesCodeCSS), this);
    connect(btnCodeCSS, &QPushButton::clicked, this, &TFenPtesEltTheme::btnCodeCSSClick);
    d->addWidget(btnCodeCSS, 0, Qt::AlignLeft);
    btnOk = plat::AjouteBoutonsOkAnnuler(this, d, "btnOk", "Ok");
    edtValeurEnClair->setFocus();
}

bool TFenPtesEltTheme::ValideOk()
{
    TElementTheme& e = *element_;
    const std::string genre = plat::DepuisQString(cboGenre->currentText());
    if (genre == "Fonte" && fontesModifiees_ &&
        (plat::DepuisQString(edtValeur[0]->text()) != e.Champ(Valeur1) ||
         plat::DepuisQString(edtValeur[1]->text()) != e.Champ(Macro2 + 1)))
        *fontesModifiees_ = 1;
    e.Champ(Genre) = genre;
    e.Champ(Famille) = plat::DepuisQString(cboFamille->currentText());
    for (int k = 0; k < 4; ++k)
        e.Champ(Rubrique1 + k) = plat::DepuisQString(cboSousRubrique[k]->currentText());
    e.Champ(NomClair) = plat::DepuisQString(edtValeurEnClair->text());
    for (int k = 1; k <= 8; ++k) {
        e.Champ(ChampMacro(k)) = ChampStockable(plat::DepuisQString(edtMacro[k - 1]->text()));
        e.Champ(ChampMacro(k) + 1) = ChampStockable(plat::DepuisQString(edtValeur[k - 1]->text()));
    }
    for (int c : {Genre, Famille, NomClair, Rubrique1, Rubrique1 + 1, Rubrique1 + 2, Rubrique4})
        e.Champ(c) = ChampStockable(e.Champ(c));
    return true;
}

void TFenPtesEltTheme::btnCodeCSSClick()
{
    if (RepCopieTravail.empty())
        return;
    std::vector<std::string> macros;
    for (int k = 0; k < 7; ++k)
        macros.push_back(plat::DepuisQString(edtMacro[k]->text()));
    const std::string macro = MacroElement(element_->Champ(Genre), macros);
    EditeBlocCSS(RepCopieTravail, macro, [this](std::string& bloc) {
        TSourceCSS source(this, bloc);
        return source.exec() == QDialog::Accepted;
    });
}
