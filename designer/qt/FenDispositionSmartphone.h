#pragma once
// "Disposition des objets sur Smartphone": the marked zones of a screen block in a grid of at most
// five columns (TDispositionSmartphone), moved by drag and drop to an empty cell or by exchanging
// the current cell with a neighbour; rows inserted and deleted, columns added and removed, zones
// taken out of the grid. OK writes the places back into the zones; Annuler and Escape leave
// them as they were. The caller marks the QRB modified after OK.
#include <memory>

#include <QPoint>

#include "designer/DispositionSmartphone.h"
#include "platform/qt/DialogueBase.h"

class QLabel;
class QPushButton;
class QTableView;
class TModeleGrilleMobile;

class TFenPresentationMobile : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Fills the grid from the zones of the block's forms (messages of refused columns included).
    TFenPresentationMobile(QWidget* proprietaire, TtplBlocQRB* traitement);
    ~TFenPresentationMobile() override;

    TDispositionSmartphone& DonneDisposition() { return *disposition_; }
    // The grid cell under a point of the grid's viewport (title row included, scroll applied).
    TCelluleMobile CelluleSousPointeur(QPoint point) const;
    // The rectangle of a grid cell (row from 1) in the grid's viewport.
    QRect RectangleCellule(TCelluleMobile cellule) const;

protected:
    // Without any grid zone: the message that tells how to mark zones.
    void showEvent(QShowEvent* e) override;
    bool ValideOk() override;

private:
    void ConstruitBoutons();
    void Echange(SensEchange sens);
    // The view follows the layout's columns, rows and texts, then its current cell.
    void Actualise();
    void SelectionneCourante();
    // Drag and drop on the grid's viewport; true when the event goes no further.
    bool GrilleSouris(QEvent* e);

    std::unique_ptr<TDispositionSmartphone> disposition_;
    TModeleGrilleMobile* modele_ = nullptr;
    bool synchronisation_ = false;   // the view's own moves of the current cell are not the user's
    bool presse_ = false;            // left button pressed on a zone's cell
    bool glisse_ = false;            // dragging it
    QPoint pointPresse_;

    // The controls, each named after its field.
    // The grid: the title row is its header, grid row r its row r - 1.
    QTableView* StringGrid;
    QPushButton* btn_haut;
    QPushButton* btn_bas;
    QPushButton* btn_gauche;
    QPushButton* btn_droite;
    QPushButton* btnAjouterColonne;
    QPushButton* btnSupprimerColonne;
    QPushButton* btnSupprimerMobile;
    QPushButton* btnInsererLigne;
    QPushButton* btnSupprimerLigne;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
};
