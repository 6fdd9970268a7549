/*
 * Shows the files of a dossier in a tree under a panel with two filters, keywords and type. Both
 * filters end in RemplitArbreFichiers, which lets the shell function fill the tree through a view
 * adapter. They exclude each other: choosing a type clears the keywords, and a keyword search sets
 * the type back to all. FixeDossier must come first, because the stored folder serves the refills
 * and the path of the selected node. Opening a file is left to whoever receives the signal.
 */
#include "shell/qt/ArbreFichiers.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "base/qt/ControlesArborescence.h"
#include "platform/Pompe.h"
#include "platform/qt/QtPlatform.h"
#include "shell/ArbreFichiersQRB.h"
#include "shell/ParamProgramme.h"
#include "shell/TextesArbre.h"

namespace {

namespace tx = textes::arbre;

// Pictures of ImageListQRB: 0 unused, then screens, edition, agenda, planning, cube, export,
// import, scanner.
QList<QIcon> ImagesQRB()
{
    // An icon's position in the list is its image number, so a new picture belongs at the end.
    struct Dessin {
        QColor couleur;
        char lettre;
    };
    const Dessin dessins[] = {{Qt::lightGray, ' '},      {QColor(40, 110, 200), 'P'}, {QColor(120, 80, 40), 'E'},
                              {QColor(30, 150, 80), 'A'}, {QColor(0, 140, 150), 'P'},  {QColor(150, 60, 170), 'C'},
                              {QColor(210, 120, 0), 'X'}, {QColor(200, 60, 60), 'I'},  {QColor(90, 90, 90), 'S'}};
    QList<QIcon> icones;
    for (const Dessin& d : dessins) {
        QPixmap image(16, 16);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(d.couleur);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(1, 1, 14, 14, 3, 3);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QChar(d.lettre)));
        // Painting must be finished before the pixmap is copied into the icon.
        p.end();
        icones.append(QIcon(image));
    }
    return icones;
}

// The key's virtual-key code as far as the keyword filter tells them apart: the control keys
// below 32, everything else from 32 up.
int CodeTouche(const QKeyEvent* e)
{
    // Qt numbers its special keys far above 32: Escape is 0x01000000. Without these cases they
    // would pass for typed characters. Letters and arrows keep Qt's own number, which is 32 or
    // more, and an unidentified key 0 stays 0.
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    default: return e->key() >= 32 ? e->key() : 0;
    }
}

// Searches depth first and returns the first exact match, case included. The starting node itself
// is not compared. A match inside the first branch wins over one directly at the top of the
// second.
QTreeWidgetItem* ChercheDans(QTreeWidgetItem* noeud, const QString& nom)
{
    for (int i = 0; i < noeud->childCount(); ++i) {
        QTreeWidgetItem* fils = noeud->child(i);
        if (fils->text(0) == nom)
            return fils;
        if (QTreeWidgetItem* trouve = ChercheDans(fils, nom))
            return trouve;
    }
    return nullptr;
}

} // namespace

TArbreFichiers::TArbreFichiers(QWidget* parent)
    : QWidget(parent), fichierParametres_(shell::CheminFichierParametres()), images_(ImagesQRB())
{
    PanneauFiltreQrb = new QWidget(this);
    PanneauFiltreQrb->setObjectName("PanneauFiltreQrb");
    auto* grille = new QGridLayout(PanneauFiltreQrb);
    grille->setContentsMargins(4, 4, 4, 4);
    auto* titre = new QLabel(plat::VersQString(tx::Filtre), PanneauFiltreQrb);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    grille->addWidget(titre, 0, 0, 1, 2);
    grille->addWidget(new QLabel(plat::VersQString(tx::ParMotsCles), PanneauFiltreQrb), 1, 0);
    edtFiltreQRB = new QLineEdit(PanneauFiltreQrb);
    edtFiltreQRB->setObjectName("edtFiltreQRB");
    edtFiltreQRB->setToolTip(plat::VersQString(tx::AideMotsCles));
    grille->addWidget(edtFiltreQRB, 1, 1);
    grille->addWidget(new QLabel(plat::VersQString(tx::ParType), PanneauFiltreQrb), 2, 0);
    cboFiltreTraitementsQRB = new QComboBox(PanneauFiltreQrb);
    cboFiltreTraitementsQRB->setObjectName("cboFiltreTraitementsQRB");
    // Items are added in table order, so the combo's index is also the type filter's index.
    for (int i = 0; i < shell::NbFiltresTypesQRB; ++i)
        cboFiltreTraitementsQRB->addItem(plat::VersQString(shell::FiltresTypesQRB()[i].libelle));
    grille->addWidget(cboFiltreTraitementsQRB, 2, 1);
    grille->setColumnStretch(1, 1);

    TWFichiers = new QTreeWidget(this);
    TWFichiers->setObjectName("TWFichiers");
    TWFichiers->setHeaderHidden(true);
    TWFichiers->setColumnCount(1);
    TWFichiers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TWFichiers->setSelectionMode(QAbstractItemView::SingleSelection);
    TWFichiers->setSelectionBehavior(QAbstractItemView::SelectRows);
    TWFichiers->setAllColumnsShowFocus(true);
    // A double click asks for the file to be opened, so it must not also unfold the node.
    TWFichiers->setExpandsOnDoubleClick(false);
    QPalette palette = TWFichiers->palette();   // the selection stays visible without the focus
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    TWFichiers->setPalette(palette);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(PanneauFiltreQrb);
    disposition->addWidget(TWFichiers, 1);

    // activated comes only from a choice by the user, even of the same entry, and not from
    // setCurrentIndex.
    connect(cboFiltreTraitementsQRB, &QComboBox::activated, this, [this] { cboFiltreTraitementsQRBChange(); });
    // The signal carries no path; DonneFichierSelectionne gives it.
    connect(TWFichiers, &QTreeWidget::itemDoubleClicked, this, [this] { emit OuvertureDemandee(); });
    connect(TWFichiers, &QTreeWidget::itemClicked, this, [this] { emit AstuceAMasquer(); });
    edtFiltreQRB->installEventFilter(this);
    cboFiltreTraitementsQRB->installEventFilter(this);
}

// Only stores the values; the tree is not refilled. The list is not owned and must stay valid as
// long as refills can happen.
void TArbreFichiers::FixeDossier(std::string repDossier, std::string nomDossier, TListeStrings* listeQRB)
{
    repDossier_ = std::move(repDossier);
    nomDossier_ = std::move(nomDossier);
    listeQRB_ = listeQRB;
}

void TArbreFichiers::FixeFiltrage(int indice)
{
    // Keeps a change made by code from being announced by the combo. An index outside 0 to
    // NbFiltresTypesQRB - 1 leaves nothing chosen, and DonneFiltrage then returns -1.
    const QSignalBlocker blocage(cboFiltreTraitementsQRB);
    cboFiltreTraitementsQRB->setCurrentIndex(indice >= 0 && indice < shell::NbFiltresTypesQRB ? indice : -1);
}

int TArbreFichiers::DonneFiltrage() const { return cboFiltreTraitementsQRB->currentIndex(); }

void TArbreFichiers::VideMotsCles() { edtFiltreQRB->clear(); }

// The folder should be the one given to FixeDossier, since DonneFichierSelectionne builds its path
// from the stored one.
void TArbreFichiers::RemplitArbreFichiers(const std::string& repDossier, const std::string& motsCles)
{
    TArbreVueQt vue(TWFichiers, images_);
    shell::RemplitArbreFichiers(repDossier, DonneFiltrage(), motsCles, &vue, listeQRB_);
}

// Records the current type under the dossier's name, then refills without keywords.
void TArbreFichiers::SauveFiltrage()
{
    shell::EcritFiltrage(fichierParametres_, nomDossier_, DonneFiltrage());
    RemplitArbreFichiers(repDossier_);
}

std::string TArbreFichiers::DonneFichierSelectionne(std::string* texteNoeud) const
{
    const QList<QTreeWidgetItem*> selection = TWFichiers->selectedItems();
    if (selection.isEmpty())
        return {};
    // Climbs from the node to the top and inserts each text in front, so node C under B under A
    // gives A, B, C. The list holds at least the node itself, which makes back() valid. With no
    // selection the result is empty and `texteNoeud` is left untouched.
    std::vector<std::string> textes;
    for (const QTreeWidgetItem* n = selection.front(); n; n = n->parent())
        textes.insert(textes.begin(), plat::DepuisQString(n->text(0)));
    if (texteNoeud)
        *texteNoeud = textes.back();
    return shell::CheminNoeud(repDossier_, textes);
}

QTreeWidgetItem* TArbreFichiers::ChercheNoeud(const std::string& nom, QTreeWidgetItem* debut) const
{
    const QString texte = plat::VersQString(nom);
    if (debut)
        return ChercheDans(debut, texte);
    return ChercheDans(TWFichiers->invisibleRootItem(), texte);
}

// When the name is not found, the current selection stays as it is.
bool TArbreFichiers::SelectionneNoeud(const std::string& nom)
{
    QTreeWidgetItem* noeud = ChercheNoeud(nom);
    if (noeud)
        TWFichiers->setCurrentItem(noeud);
    return noeud != nullptr;
}

bool TArbreFichiers::eventFilter(QObject* objet, QEvent* evenement)
{
    // Focus on either filter field hides the hint. Key releases count only for the keyword field,
    // and on release its text already contains the typed character. The event then continues its
    // normal way.
    if (evenement->type() == QEvent::FocusIn)
        emit AstuceAMasquer();
    else if (objet == edtFiltreQRB && evenement->type() == QEvent::KeyRelease)
        edtFiltreQRBKeyUp(CodeTouche(static_cast<QKeyEvent*>(evenement)));
    return QWidget::eventFilter(objet, evenement);
}

void TArbreFichiers::cboFiltreTraitementsQRBChange()
{
    SauveFiltrage();
    // Clearing by code produces no key release, so the tree is not filled a second time.
    VideMotsCles();
}

void TArbreFichiers::edtFiltreQRBKeyUp(int codeTouche)
{
    plat::TraiteMessagesEnAttente();
    if (!shell::ToucheRelanceFiltre(codeTouche) || repDossier_.empty())
        return;
    // A keyword search covers all types, and the reset is saved as the dossier's filter.
    // SauveFiltrage refills without keywords, so the keyword fill below has to come last.
    if (DonneFiltrage() != shell::FiltreTous) {
        FixeFiltrage(shell::FiltreTous);
        SauveFiltrage();
    }
    RemplitArbreFichiers(repDossier_, plat::DepuisQString(edtFiltreQRB->text()));
}
