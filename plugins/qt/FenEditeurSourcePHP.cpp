/*
 * Edits one PHP file as text beside a tree of insertable names. The constructor builds the
 * controls, loads the file and fills the tree, then connects the signals. A press on a node looks
 * up its help; a double click turns it into text that InsereTexte puts in the source, as
 * btnCrypterClick does with a scrambled string. An edit reported by the source control shows the
 * status line and enables btnAppliquer; a successful write by that button puts both back. Ecrit
 * does the writing for btnAppliquer and for OK.
 */
#include "plugins/qt/FenEditeurSourcePHP.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include "dossier/GestionnaireBDD.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "plugins/ArbreSDK.h"
#include "plugins/CatalogueSDK.h"
#include "plugins/Textes.h"
#include "plugins/qt/FenChaineACrypter.h"
#include "plugins/qt/RechercheMemo.h"
#include "qrb/StructQRB.h"

namespace tpl = textes::plugins;

namespace {

// AjouteMenu stores these tags in the menu entries and PopupItemClick tells the entries apart by
// them.
constexpr int TagRechercher = 1000;
constexpr int TagRemplacer = 2000;

// The HTML lexer's PHP part with the keywords of the plug-ins' PHP and the editor's colours.
class LexerPHP : public QsciLexerHTML {
public:
    explicit LexerPHP(QObject* parent) : QsciLexerHTML(parent)
    {
        const QFont police(QStringLiteral("Courier New"), 10);
        setDefaultFont(police);
        // Style -1 stands for every style, so this call must come before the italic and bold ones,
        // which it would otherwise overwrite.
        setFont(police, -1);
        QFont italique = police;
        italique.setItalic(true);
        QFont gras = police;
        gras.setBold(true);
        const QColor marine(0, 0, 128), fuchsia(255, 0, 255), bleu(0, 0, 255), rouge(255, 0, 0), vert(0, 128, 0),
            olive(128, 128, 0);
        for (int s : {PHPComment, PHPCommentLine}) {
            setColor(marine, s);
            setFont(italique, s);
        }
        setColor(fuchsia, PHPNumber);
        setFont(gras, PHPNumber);
        for (int s : {PHPDoubleQuotedString, PHPSingleQuotedString})
            setColor(bleu, s);
        setColor(rouge, PHPOperator);
        setColor(vert, PHPKeyword);
        setFont(gras, PHPKeyword);
        setColor(olive, PHPVariable);
        setFont(gras, PHPVariable);
    }

    const char* keywords(int set) const override
    {
        // Set 5 is the PHP keyword list of Scintilla's HTML lexer; the other sets, such as HTML
        // tags and JavaScript, stay those of the base class. A word missing from this list gets no
        // keyword colour.
        if (set == 5)
            return "break class continue declare define do echo else elseif for foreach function if include "
                   "include_once print require require_once return switch while";
        return QsciLexerHTML::keywords(set);
    }
};

void AjouteNoeuds(QTreeWidgetItem* parent, QTreeWidget* arbre, const std::vector<TNoeudSDK>& noeuds)
{
    for (const TNoeudSDK& n : noeuds) {
        // A null parent makes a top-level node. The item is in the tree from the start, which
        // setExpanded needs: the open state is held by the view and not by the item.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(arbre);
        item->setText(0, plat::VersQString(n.Texte));
        AjouteNoeuds(item, arbre, n.Enfants);
        item->setExpanded(n.Deplie);
    }
}

// A null item gives an empty text, so the handlers can pass the parent of a top-level node without
// a test.
std::string Texte(const QTreeWidgetItem* item)
{
    return item ? plat::DepuisQString(item->text(0)) : std::string();
}

void Remplit(QPlainTextEdit* memo, std::string_view lignes)
{
    memo->clear();
    for (const std::string& l : LignesSDK(lignes))
        memo->appendPlainText(plat::VersQString(l));
    // Brings the view back to the first line after the appends, so that a long help text is read
    // from its top.
    memo->moveCursor(QTextCursor::Start);
    memo->ensureCursorVisible();
}

} // namespace

TFenEditeurSourcePHP::TFenEditeurSourcePHP(QWidget* proprietaire, const std::string& cheminFichier,
                                           const std::vector<std::string>& zonesTransmises,
                                           const TListeObjetsSaisie* objetsSaisie)
    : plat::TDialogueBase(proprietaire), CheminFichier(cheminFichier), ObjetsSaisie(objetsSaisie)
{
    // memoTemplateChange does nothing while this is true, so a change made to the source during
    // construction is not taken for an edit.
    ChargementEnCours = true;
    setObjectName(QStringLiteral("TFenEditeurSourcePHP"));
    setWindowTitle(plat::VersQString(std::string(tpl::TitreEditeur) + plat::CheminAffichage(CheminFichier)));
    setSizeGripEnabled(true);
    setWindowState(Qt::WindowMaximized);

    TWFonctions = new QTreeWidget;
    TWFonctions->setObjectName(QStringLiteral("TWFonctions"));
    TWFonctions->setHeaderHidden(true);
    TWFonctions->setIndentation(19);
    TWFonctions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette p = TWFonctions->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    TWFonctions->setPalette(p);
    auto* gauche = new QWidget;
    auto* lg = new QVBoxLayout(gauche);
    lg->setContentsMargins(0, 0, 0, 0);
    lg->addWidget(new QLabel(plat::VersQString(tpl::ListeFonctions)));
    lg->addWidget(TWFonctions);

    memoTemplate = new QsciScintilla;
    memoTemplate->setObjectName(QStringLiteral("memoTemplate"));
    // The lexer has the editor as its parent because setLexer does not take ownership; it is
    // destroyed with the editor.
    memoTemplate->setLexer(new LexerPHP(memoTemplate));
    // Applies to the line ends typed from now on; those of the loaded file are not converted.
    memoTemplate->setEolMode(QsciScintilla::EolWindows);
    memoTemplate->setWrapMode(QsciScintilla::WrapNone);
    memoTemplate->setFolding(QsciScintilla::NoFoldStyle);
    memoTemplate->setCaretLineVisible(false);
    memoTemplate->setSelectionBackgroundColor(QColor(0, 0, 128));
    memoTemplate->setSelectionForegroundColor(Qt::white);
    // Replaces the built-in menu of the control by a signal, which the connection below answers
    // with PopupMenu.
    memoTemplate->setContextMenuPolicy(Qt::CustomContextMenu);

    PanneauAide = new QGroupBox(plat::VersQString(tpl::Aide));
    PanneauAide->setObjectName(QStringLiteral("PanneauAide"));
    InfoFonction = new QPlainTextEdit;
    InfoFonction->setObjectName(QStringLiteral("InfoFonction"));
    ExempleFonction = new QPlainTextEdit;
    ExempleFonction->setObjectName(QStringLiteral("ExempleFonction"));
    for (QPlainTextEdit* m : {InfoFonction, ExempleFonction}) {
        m->setReadOnly(true);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    auto* aide = new QSplitter(Qt::Vertical);
    aide->addWidget(InfoFonction);
    aide->addWidget(ExempleFonction);
    auto* la = new QVBoxLayout(PanneauAide);
    la->addWidget(aide);
    PanneauAide->hide();

    auto* droite = new QSplitter(Qt::Vertical);
    droite->addWidget(memoTemplate);
    droite->addWidget(PanneauAide);
    droite->setStretchFactor(0, 3);
    droite->setStretchFactor(1, 1);
    auto* centre = new QSplitter(Qt::Horizontal);
    centre->addWidget(gauche);
    centre->addWidget(droite);
    centre->setStretchFactor(1, 1);

    btnCrypter = new QPushButton(plat::VersQString(tpl::ChaineACrypter));
    btnCrypter->setObjectName(QStringLiteral("btnCrypter"));
    btnCrypter->setToolTip(plat::VersQString(tpl::FonctionCryptage));
    LigneEtatStatut = new QLabel(plat::VersQString(tpl::ModificationEnCours));
    LigneEtatStatut->setObjectName(QStringLiteral("LigneEtatStatut"));
    LigneEtatStatut->setAutoFillBackground(true);
    QPalette gris = LigneEtatStatut->palette();
    gris.setColor(QPalette::Window, Qt::lightGray);
    LigneEtatStatut->setPalette(gris);
    LigneEtatStatut->hide();
    btnAppliquer = new QPushButton(plat::VersQString(tpl::Appliquer));
    btnAppliquer->setObjectName(QStringLiteral("btnAppliquer"));
    btnAppliquer->setEnabled(false);
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"));
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    auto* bas = new QHBoxLayout;
    bas->addWidget(btnCrypter);
    bas->addWidget(LigneEtatStatut);
    bas->addStretch(1);
    for (QPushButton* b : {btnAppliquer, btnOK, btnAnnuler})
        bas->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(centre, 1);
    l->addLayout(bas);

    // The file, then the tree.
    if (const std::optional<std::string> contenu = plat::LitFichierEntier(CheminFichier))
        memoTemplate->setText(plat::VersQString(*contenu));
    else
        plat::Messages().Erreur("", plat::Complete(tpl::LectureImpossible, {plat::CheminAffichage(CheminFichier)}));
    AjouteNoeuds(nullptr, TWFonctions,
                 ConstruitArbreSDK(zonesTransmises, StructureQRBCourante, ObjetsSaisie, GestionnaireBDD));
    // The menu must exist before the two AjouteMenu calls: given a null parent, they add to it.
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    AjouteMenu(std::string(tpl::Rechercher), TagRechercher, nullptr);
    AjouteMenu(std::string(tpl::Remplacer), TagRemplacer, nullptr);

    connect(TWFonctions, &QTreeWidget::itemPressed, this, [this] { TWFonctionsMouseDown(); });
    connect(TWFonctions, &QTreeWidget::itemDoubleClicked, this, [this] { TWFonctionsDblClick(); });
    // Connected after setText, so loading the file does not reach memoTemplateChange.
    connect(memoTemplate, &QsciScintilla::textChanged, this, &TFenEditeurSourcePHP::memoTemplateChange);
    connect(memoTemplate, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(memoTemplate->mapToGlobal(p)); });
    connect(btnCrypter, &QPushButton::clicked, this, &TFenEditeurSourcePHP::btnCrypterClick);
    connect(btnAppliquer, &QPushButton::clicked, this, &TFenEditeurSourcePHP::btnAppliquerClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenEditeurSourcePHP::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenEditeurSourcePHP::reject);
    ChargementEnCours = false;
}

void TFenEditeurSourcePHP::TWFonctionsMouseDown()
{
    const QTreeWidgetItem* item = TWFonctions->currentItem();
    if (!item)
        return;
    const TEntreeSDK* e = ChercheEntreeSDK(Texte(item), Texte(item->parent()));
    InfoFonction->clear();
    ExempleFonction->clear();
    // A top-level node has the panel hidden even when an entry matches its text. Both memos are
    // already cleared at this point, so no old help is left behind.
    if (!e || !item->parent()) {
        PanneauAide->hide();
        return;
    }
    Remplit(InfoFonction, e->Infos);
    Remplit(ExempleFonction, e->Exemple);
    PanneauAide->show();
}

void TFenEditeurSourcePHP::TWFonctionsDblClick()
{
    const QTreeWidgetItem* item = TWFonctions->currentItem();
    if (!item)
        return;
    const QTreeWidgetItem* parent = item->parent();
    // The texts of node, parent and grandparent are passed, with a flag that tells a real parent
    // from an empty text. No value means that the node has nothing to insert, and the source is
    // left alone.
    const std::optional<std::string> texte =
        TexteInsertionSDK(Texte(item), Texte(parent), Texte(parent ? parent->parent() : nullptr), parent != nullptr);
    if (!texte)
        return;
    PanneauAide->hide();
    InsereTexte(*texte);
}

void TFenEditeurSourcePHP::InsereTexte(const std::string& texte)
{
    int ligne = 0, index = 0;
    // For a selection the insertion point is its start, whichever way it was made.
    if (memoTemplate->hasSelectedText()) {
        int ligneFin = 0, indexFin = 0;
        memoTemplate->getSelection(&ligne, &index, &ligneFin, &indexFin);
    } else {
        memoTemplate->getCursorPosition(&ligne, &index);
    }
    // Read before the insertion, since moving the caret can scroll the view; the last line puts it
    // back.
    const int premiere = memoTemplate->firstVisibleLine();
    // In at that point, the selected text kept; the caret stays at the start of the inserted text.
    memoTemplate->insertAt(plat::VersQString(texte), ligne, index);
    memoTemplate->setFocus();
    memoTemplate->setCursorPosition(ligne, index);
    memoTemplate->setFirstVisibleLine(premiere);
}

QAction* TFenEditeurSourcePHP::AjouteMenu(const std::string& libelle, int tag, QMenu* parent)
{
    QMenu* menu = parent ? parent : PopupMenu;
    QAction* a = menu->addAction(plat::VersQString(libelle));
    a->setData(tag);
    if (tag != -1)
        connect(a, &QAction::triggered, this, [this, tag] { PopupItemClick(tag); });
    return a;
}

void TFenEditeurSourcePHP::PopupItemClick(int tag)
{
    if (tag != TagRechercher && tag != TagRemplacer)
        return;
    // The same dialog serves both entries; tag 2000 makes the last argument true, which asks for
    // replacing.
    TFenRechercheMemo d(this, memoTemplate, tag == TagRemplacer);
    d.exec();
}

void TFenEditeurSourcePHP::memoTemplateChange()
{
    if (ChargementEnCours)
        return;
    LigneEtatStatut->show();
    btnAppliquer->setEnabled(true);
}

bool TFenEditeurSourcePHP::Ecrit()
{
    // The whole text is written at each call. A failure is reported here, so the callers need only
    // test the result.
    if (plat::EcritFichierAtomique(CheminFichier, plat::DepuisQString(memoTemplate->text())))
        return true;
    plat::Messages().Erreur("", plat::Complete(tpl::EcritureImpossible, {plat::CheminEtRaisonEchec(CheminFichier)}));
    return false;
}

void TFenEditeurSourcePHP::btnAppliquerClick()
{
    // After a failed write the status line and the button stay as they are, so the user can try
    // again.
    if (!Ecrit())
        return;
    LigneEtatStatut->hide();
    btnAppliquer->setEnabled(false);
}

bool TFenEditeurSourcePHP::ValideOk()
{
    // Writes whether or not the text was changed since the last btnAppliquer.
    return Ecrit();
}

void TFenEditeurSourcePHP::btnCrypterClick()
{
    std::string chaine;
    TFenChaineACrypter d(this, &chaine);
    // The string can be empty after OK, when no clear text was typed.
    if (d.exec() == plat::TDialogueBase::ResultatOk && !chaine.empty())
        InsereTexte(chaine);
}

void TFenEditeurSourcePHP::keyPressEvent(QKeyEvent* e)
{
    // QDialog closes on Escape, which would drop the edits; the key is therefore taken here and
    // goes no further.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    plat::TDialogueBase::keyPressEvent(e);
}
