/*
 * Shows duplicate identifiers in a window that stays open, without blocking, between one report
 * and the next. TRapportDoublonsQt receives each report and hands it to the window held in the
 * global FenDoublonsId, creating and showing that window for the first duplicate; emptying the
 * list never creates one. The window deletes itself once closed, so the global has to be emptied
 * as soon as it closes: closeEvent and the destructor both see to it.
 */
#include "designer/qt/FenDoublonsId.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "designer/Textes.h"
#include "designer/TextesAlignement.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"

TFenDoublonsId* FenDoublonsId = nullptr;

namespace {

namespace Tx = textes::concepteur;
namespace tx = textes::alignement;

constexpr int Largeur = 576, Hauteur = 452;

QString T(std::string_view texte)
{
    return plat::VersQString(texte);
}

// Centres the window on the main form (the window of the form design windows take their width
// from), when there is one.
void CentreSurFormePrincipale(QWidget& fenetre)
{
    const QWidget* forme = plat::Service<TServicesFenPrinc>().DonneFormeParente();
    if (!forme)
        return;
    const QRect cadre = forme->window()->frameGeometry();
    // Needs the final size of the window, so the constructor calls this after setFixedSize. With
    // the main form centred on (800, 500), a 576 x 452 window has its own centre at (287, 225) and
    // moves to (513, 275).
    fenetre.move(cadre.center() - fenetre.rect().center());
}

} // namespace

TFenDoublonsId::TFenDoublonsId(QWidget* proprietaire)
    : QWidget(proprietaire, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(T(Tx::TitreDoublons));
    setFixedSize(Largeur, Hauteur);

    lstDoublonsId = new QTreeWidget(this);
    lstDoublonsId->setObjectName("lstDoublonsId");
    // The height is what the rows below leave: 452 less 51 for the label, 30 for the button and
    // five gaps or margins of 8 gives 339.
    lstDoublonsId->setGeometry(8, 8, Largeur - 16, Hauteur - 8 - 51 - 8 - 30 - 8 - 8);
    lstDoublonsId->setColumnCount(2);
    lstDoublonsId->setHeaderLabels({T(Tx::Identifiant), T(tx::TypeObjet)});
    lstDoublonsId->header()->setStretchLastSection(false);
    lstDoublonsId->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstDoublonsId->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    lstDoublonsId->setColumnWidth(1, 200);
    lstDoublonsId->setRootIsDecorated(false);
    lstDoublonsId->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstDoublonsId->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstDoublonsId->setEditTriggers(QAbstractItemView::NoEditTriggers);

    btnOK = new QPushButton(T(tx::Fermer), this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(Largeur - 8 - 97, Hauteur - 8 - 51 - 8 - 30, 97, 30);
    connect(btnOK, &QPushButton::clicked, this, &QWidget::close);

    AutresInfos = new QLabel(T(Tx::AvertissementDoublons), this);
    AutresInfos->setObjectName("AutresInfos");
    AutresInfos->setWordWrap(true);
    AutresInfos->setGeometry(8, Hauteur - 8 - 51, Largeur - 16, 51);

    CentreSurFormePrincipale(*this);
}

TFenDoublonsId::~TFenDoublonsId()
{
    if (FenDoublonsId == this)
        FenDoublonsId = nullptr;
}

void TFenDoublonsId::closeEvent(QCloseEvent* e)
{
    // WA_DeleteOnClose frees the window only later, from the event loop. Emptying the pointer here
    // makes a duplicate reported in between open a new window instead of going into the closed
    // one.
    if (FenDoublonsId == this)
        FenDoublonsId = nullptr;
    QWidget::closeEvent(e);
}

void TFenDoublonsId::AjouteDoublon(const std::string& id, const std::string& texte)
{
    // The tree given as parent appends the item and owns it; an identifier reported twice gets two
    // rows.
    new QTreeWidgetItem(lstDoublonsId, {plat::VersQString(id), plat::VersQString(texte)});
    lstDoublonsId->update();
}

void TFenDoublonsId::VideListe()
{
    lstDoublonsId->clear();
}

void TRapportDoublonsQt::AjouteDoublon(const std::string& id, const std::string& texte)
{
    if (!FenDoublonsId) {
        FenDoublonsId = new TFenDoublonsId();
        FenDoublonsId->show();
    }
    FenDoublonsId->AjouteDoublon(id, texte);
}

void TRapportDoublonsQt::VideListe()
{
    if (FenDoublonsId)
        FenDoublonsId->VideListe();
}
