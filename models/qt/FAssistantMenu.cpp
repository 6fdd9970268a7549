/*
 * Runs the dialog that edits a menu's settings and its tree of articles. The tree widget is a view
 * of the article lists in the menu: each node carries the address of its article, and commands go
 * from the current node to that article, then to the sibling list that owns it. Adding, deleting
 * and moving change those lists first and then rebuild the whole tree, so no node outlives its
 * article. Type, theme and zone fields stay in their controls until ValideOk copies them out. In
 * insertion mode a timer shows a notice once the dialog is running, and new articles take their
 * link and text from the public insertion fields.
 */
#include "models/qt/FAssistantMenu.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dossier/DossierOuvert.h"
#include "models/StrDlgMenu.h"
#include "models/Textes.h"
#include "models/qt/FPtesItemMenu.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "zones/ContenusZones.h"

namespace tmo = textes::modeles;

namespace {

using plat::Q;

// The list that holds the article: its parent's sub-articles or the menu's top level.
std::vector<std::unique_ptr<TStrDlgItemMenu>>& Freres(TStrDlgMenu& menu, const TStrDlgItemMenu& article)
{
    // Depends on Parent alone, so it also gives the right list for an article that has not been
    // put in it yet, which is how Ajoute finds where to append. The result is a reference to the
    // owning list: erasing from it destroys the article.
    return article.Parent ? article.Parent->Enfants : menu.Articles;
}

// The theme list is offered from the 2015 themes on.
bool ThemesProposes()
{
    // The comparison is between strings, which follows date order as long as the version is
    // written year-month-day with leading zeros: "2014-12-31" sorts before "2015-01-01" and hides
    // the themes. With no open folder or no version the answer is false.
    return DossierOuvert && !DossierOuvert->VersionTheme.empty() && DossierOuvert->VersionTheme >= "2015-01-01";
}

} // namespace

TFenAssistantMenu::TFenAssistantMenu(QWidget* proprietaire, TEditionContenu& edition, TStrDlgMenu& menu,
                                     int modeInsertion)
    : plat::TDialogueBase(proprietaire), ModeInsertion(modeInsertion), edition_(edition), menu_(menu)
{
    plat::TChargementDialogue chargement(*this);
    setWindowTitle(Q(tmo::TitreMenu));
    formulaire_ = new QFormLayout;
    Champs = std::make_unique<assistants::ChampsZone>(formulaire_, edition, true);
    cboTypeMenu = new QComboBox;
    cboTypeMenu->setObjectName("cboTypeMenu");
    cboTypeMenu->addItems({Q(tmo::MenuHorizontal), Q(tmo::MenuAccordeon)});
    // Any type other than 1 is shown as the first entry, and ValideOk stores the index shown, so a
    // stored 5 becomes 0 after OK. The order of the entries is therefore part of the stored
    // format.
    cboTypeMenu->setCurrentIndex(menu.TypeMenu == 1 ? 1 : 0);
    cboThemeAssocie = new QComboBox;
    cboThemeAssocie->setObjectName("cboThemeAssocie");
    cboThemeAssocie->addItems({Q(tmo::Modele1), Q(tmo::Modele2), Q(tmo::Modele3)});
    // A theme number outside 0 to 2 falls back to the first entry: 7 or -1 selects index 0.
    cboThemeAssocie->setCurrentIndex(menu.NoThemeAssocie >= 0 && menu.NoThemeAssocie <= 2 ? menu.NoThemeAssocie : 0);
    lblThemeAssocie = new QLabel(Q(tmo::Theme));
    lblThemeAssocie->setObjectName("lblThemeAssocie");
    formulaire_->addRow(Q(tmo::TypeMenu), cboTypeMenu);
    formulaire_->addRow(lblThemeAssocie, cboThemeAssocie);
    // Called by hand because the initial type was set before the combo's signal is connected
    // further down. It must come after the form's rows exist.
    ActualiseAncrageVertical();
    // Hiding the row leaves the combo and its index in place, so ValideOk still writes a theme
    // number when the themes are not offered.
    if (!ThemesProposes())
        formulaire_->setRowVisible(cboThemeAssocie, false);

    TWCriteres = new QTreeWidget;
    TWCriteres->setObjectName("TWCriteres");
    TWCriteres->setHeaderHidden(true);
    TWCriteres->setToolTip(Q(tmo::ListeCriteres));
    btnAjouterArticle = new QPushButton(Q(tmo::AjouterArticle));
    btnAjouterArticle->setObjectName("btnAjouterArticle");
    btnAjouteArticleEnfant = new QPushButton(Q(tmo::AjouterArticleEnfant));
    btnAjouteArticleEnfant->setObjectName("btnAjouteArticleEnfant");
    btnModifierArticle = new QPushButton(Q(tmo::ModifierArticle));
    btnModifierArticle->setObjectName("btnModifierArticle");
    btnSupprimerArticle = new QPushButton(Q(tmo::SupprimerArticle));
    btnSupprimerArticle->setObjectName("btnSupprimerArticle");
    btnPositionDebut = new QPushButton(Q(tmo::PositionDebut));
    btnPositionDebut->setObjectName("btnPositionDebut");
    btnMonteUn = new QPushButton(Q(tmo::MonteUn));
    btnMonteUn->setObjectName("btnMonteUn");
    btnDescendUn = new QPushButton(Q(tmo::DescendUn));
    btnDescendUn->setObjectName("btnDescendUn");
    btnPositionFin = new QPushButton(Q(tmo::PositionFin));
    btnPositionFin->setObjectName("btnPositionFin");
    auto* commandes = new QGridLayout;
    commandes->addWidget(btnAjouterArticle, 0, 0);
    commandes->addWidget(btnAjouteArticleEnfant, 0, 1);
    commandes->addWidget(btnModifierArticle, 0, 2);
    commandes->addWidget(btnSupprimerArticle, 0, 3);
    commandes->addWidget(btnPositionDebut, 1, 0);
    commandes->addWidget(btnMonteUn, 1, 1);
    commandes->addWidget(btnDescendUn, 1, 2);
    commandes->addWidget(btnPositionFin, 1, 3);
    auto* ok = new QPushButton(Q(tmo::Ok));
    auto* annuler = new QPushButton(Q(tmo::Annuler));
    ok->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addLayout(formulaire_);
    l->addWidget(TWCriteres, 1);
    l->addLayout(commandes);
    l->addLayout(plat::LigneBoutons({ok, annuler}));

    Timer = assistants::Minuterie200(this, [this] { TimerTimer(); });
    Timer->setObjectName("Timer");
    // LienInsertion and TexteInsertion are still empty here, since the caller can fill them only
    // once the constructor has returned. Nothing in this block may read them; the timer merely
    // defers the notice until events are being processed.
    if (ModeInsertion != 0) {
        QWidget* const figes[] = {Champs->edtId, cboTypeMenu, Champs->edtPositionGauche,
                                  Champs->edtPositionHaut, Champs->cboAncrageHorizontal,
                                  Champs->cboAncrageVertical};
        for (QWidget* w : figes)
            w->setEnabled(false);
        Timer->start();
    }
    AfficheArbre();

    ConnecteModification(cboTypeMenu, &QComboBox::currentIndexChanged, [this] { ActualiseAncrageVertical(); });
    connect(btnAjouterArticle, &QPushButton::clicked, this, &TFenAssistantMenu::btnAjouterArticleClick);
    connect(btnAjouteArticleEnfant, &QPushButton::clicked, this, &TFenAssistantMenu::btnAjouteArticleEnfantClick);
    connect(btnModifierArticle, &QPushButton::clicked, this, &TFenAssistantMenu::btnModifierArticleClick);
    // The signal's item and column are dropped. The slot reads the current item, which the mouse
    // press has already set to the node being double-clicked.
    connect(TWCriteres, &QTreeWidget::itemDoubleClicked, this, &TFenAssistantMenu::btnModifierArticleClick);
    connect(btnSupprimerArticle, &QPushButton::clicked, this, &TFenAssistantMenu::btnSupprimerArticleClick);
    connect(btnPositionDebut, &QPushButton::clicked, this, [this] { Deplace(0); });
    connect(btnMonteUn, &QPushButton::clicked, this, [this] { Deplace(-1); });
    connect(btnDescendUn, &QPushButton::clicked, this, [this] { Deplace(1); });
    connect(btnPositionFin, &QPushButton::clicked, this, [this] { Deplace(2); });
    connect(ok, &QPushButton::clicked, this, &TFenAssistantMenu::accept);
    connect(annuler, &QPushButton::clicked, this, &TFenAssistantMenu::reject);
}

void TFenAssistantMenu::ActualiseAncrageVertical()
{
    // Index 1 is the accordion menu, the one type for which the vertical anchor is offered. Hiding
    // the row does not clear the value chosen in it.
    formulaire_->setRowVisible(Champs->cboAncrageVertical, cboTypeMenu->currentIndex() == 1);
}

TStrDlgItemMenu* TFenAssistantMenu::Article(const QTreeWidgetItem* noeud)
{
    // Reads back the address stored by DecoreNoeud. A null node gives null, so callers can pass
    // currentItem() directly and test the result once. The pointer is good only while the article
    // lives, hence the rebuild after a deletion.
    return noeud ? reinterpret_cast<TStrDlgItemMenu*>(noeud->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

void TFenAssistantMenu::DecoreNoeud(QTreeWidgetItem* noeud, const TStrDlgItemMenu& article) const
{
    noeud->setText(0, Q(article.Textes.Donne(true, 0)));
    noeud->setIcon(0, style()->standardIcon(article.Type == 1 ? QStyle::SP_FileIcon : QStyle::SP_DirIcon));
    // The address stays right when siblings are reordered or the list grows, because the lists
    // hold unique_ptr: the pointers move, the articles do not.
    noeud->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&article)));
}

void TFenAssistantMenu::AjouteNoeudsEnfants(QTreeWidgetItem* noeud, TStrDlgItemMenu& article)
{
    // Writes the default text into the model itself, not just into the node. It has to precede
    // DecoreNoeud, which reads the article's text for the label.
    if (article.Textes.Standard.empty())
        article.Textes.Standard.emplace_back(tmo::Nouveau);
    DecoreNoeud(noeud, article);
    for (const auto& e : article.Enfants)
        AjouteNoeudsEnfants(new QTreeWidgetItem(noeud), *e);
}

void TFenAssistantMenu::AfficheArbre()
{
    // Clearing deletes the nodes, so a QTreeWidgetItem pointer kept from before this call is
    // dangling afterwards. The first article becomes current; a caller that wants another one must
    // select it after the rebuild. An empty menu leaves no current item.
    TWCriteres->clear();
    for (const auto& a : menu_.Articles)
        AjouteNoeudsEnfants(new QTreeWidgetItem(TWCriteres), *a);
    TWCriteres->expandAll();
    if (TWCriteres->topLevelItemCount() > 0)
        TWCriteres->setCurrentItem(TWCriteres->topLevelItem(0));
}

void TFenAssistantMenu::Selectionne(const TStrDlgItemMenu* article)
{
    // Compares addresses, so two articles with the same text are told apart. If the article is not
    // in the tree, the selection is left as it was.
    for (QTreeWidgetItemIterator it(TWCriteres); *it; ++it)
        if (Article(*it) == article) {
            TWCriteres->setCurrentItem(*it);
            return;
        }
}

void TFenAssistantMenu::InitialiseArticle(TStrDlgItemMenu& article) const
{
    // The insertion fields are read here, at the time of the command, so they must be set before
    // the user adds an article.
    if (ModeInsertion == 0) {
        article.Textes.Standard.emplace_back(tmo::Nouveau);
        return;
    }
    article.NomCleLien = LienInsertion;
    article.Textes.Standard.push_back(TexteInsertion);
}

bool TFenAssistantMenu::EditeArticle(TStrDlgItemMenu* article, bool nouveau)
{
    QTreeWidgetItem* noeud = nullptr;
    // A null article means "the one selected in the tree". Only then is noeud set, and so only
    // then is there a node to refresh; a new article has none until Ajoute rebuilds the tree.
    // False means either no selection or a cancelled dialog.
    if (!article) {
        noeud = TWCriteres->currentItem();
        article = Article(noeud);
        if (!article)
            return false;
    }
    TFenPtesItemMenu dialogue(this, article, edition_.Ecran, nouveau);
    if (dialogue.exec() != plat::TDialogueBase::ResultatOk)
        return false;
    if (noeud)
        DecoreNoeud(noeud, *article);
    return true;
}

void TFenAssistantMenu::Ajoute(TStrDlgItemMenu* parent)
{
    // The article belongs to this function until its dialog is accepted. On cancel it is destroyed
    // here and the menu has not been touched.
    auto article = std::make_unique<TStrDlgItemMenu>(parent);
    InitialiseArticle(*article);
    if (!EditeArticle(article.get(), true))
        return;
    // Copied before the move below, which leaves `article` null. Reading *article in the same
    // statement as std::move is fine: the move itself happens inside push_back, after Freres has
    // returned.
    const std::string texte = article->Textes.Donne(true, 0);
    Freres(menu_, *article).push_back(std::move(article));
    AfficheArbre();
    for (QTreeWidgetItemIterator it(TWCriteres); *it; ++it)
        if ((*it)->text(0) == Q(texte)) {
            TWCriteres->setCurrentItem(*it);
            break;
        }
}

void TFenAssistantMenu::btnAjouterArticleClick()
{
    // The new article becomes a sibling of the selected one, at the end of that list rather than
    // next to it. With no selection it goes to the top level.
    const TStrDlgItemMenu* selection = Article(TWCriteres->currentItem());
    Ajoute(selection ? selection->Parent : nullptr);
}

void TFenAssistantMenu::btnAjouteArticleEnfantClick()
{
    TStrDlgItemMenu* selection = Article(TWCriteres->currentItem());
    if (!selection) {
        plat::Messages().Information(tmo::TitreInformation, tmo::MsgSelectionArticle);
        return;
    }
    Ajoute(selection);
}

void TFenAssistantMenu::btnModifierArticleClick()
{
    EditeArticle(nullptr, false);
    TWCriteres->expandAll();
}

void TFenAssistantMenu::btnSupprimerArticleClick()
{
    const TStrDlgItemMenu* article = Article(TWCriteres->currentItem());
    if (!article)
        return;
    std::string texte(tmo::MsgSuppressionArticle);
    // The message must contain "%s": without it, find returns npos and replace throws.
    texte.replace(texte.find("%s"), 2, article->Textes.Donne(true, 0));
    if (!plat::Messages().Question(tmo::Suppression, texte))
        return;
    // The list must be fetched before the erase, as Freres reads the article. Erasing also
    // destroys its sub-articles, which it owns, and leaves node addresses dangling until
    // AfficheArbre runs, so nothing may read the tree in between.
    auto& freres = Freres(menu_, *article);
    freres.erase(std::find_if(freres.begin(), freres.end(), [&](const auto& a) { return a.get() == article; }));
    AfficheArbre();
}

void TFenAssistantMenu::Deplace(int vers)
{
    TStrDlgItemMenu* article = Article(TWCriteres->currentItem());
    if (!article)
        return;
    auto& freres = Freres(menu_, *article);
    const auto i = std::find_if(freres.begin(), freres.end(), [&](const auto& a) { return a.get() == article; });
    // With A B C D E and C selected, 0 gives C A B D E, -1 gives A C B D E, 1 gives A B D C E and
    // 2 gives A B D E C. Moving the first up or the last down matches no branch and leaves the
    // order alone.
    if (vers == 0)
        std::rotate(freres.begin(), i, i + 1);
    else if (vers == -1 && i != freres.begin())
        std::iter_swap(i, i - 1);
    else if (vers == 1 && i + 1 != freres.end())
        std::iter_swap(i, i + 1);
    else if (vers == 2)
        std::rotate(i, i + 1, freres.end());
    // The rebuild selects the first node, so the moved article is selected again afterwards; its
    // address is unchanged by the move.
    AfficheArbre();
    Selectionne(article);
}

void TFenAssistantMenu::TimerTimer()
{
    // Stopped before the message, which waits for the user: a further tick meanwhile would open a
    // second one.
    Timer->stop();
    if (ModeInsertion != 0)
        plat::Messages().Information(tmo::TitreInformation, tmo::MsgInsertion);
}

bool TFenAssistantMenu::ValideOk()
{
    // The combo indexes are stored as they are, matching the way the constructor reads them. The
    // articles need nothing here, having been changed in place.
    Champs->Applique(edition_);
    menu_.NoThemeAssocie = static_cast<std::int16_t>(cboThemeAssocie->currentIndex());
    menu_.TypeMenu = static_cast<std::int16_t>(cboTypeMenu->currentIndex());
    return true;
}
