#pragma once
// The structure view: an open screen QRB laid out as one long page in the main window's scroll
// box, a header bar per shown block (indented by its depth) and under the header of each form
// its design window. Also the header bars and the layout entries the page is made of.
#include <QFrame>
#include <QPointer>

#include "qrb/StructQRB.h"

class TFenetreIntegree;

// One header bar of the page.
class TBuilderPanel : public QFrame {
public:
    TBuilderPanel(TVisionneurStructQRB* vue, TGeneriqueQRB* element, QWidget* parent, int gauche, int haut,
                  int largeur, int hauteur);
    TGeneriqueQRB* DonneElement() const { return element_; }
    QString DonneTitre() const { return titre_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TVisionneurStructQRB* vue_;
    TGeneriqueQRB* element_;
    QString titre_;
};

// One layout entry: a header bar or a column strip (owned), or a form's design window (not owned).
class TStructureObjDessinesQt : public TStructureObjDessines {
public:
    TStructureObjDessinesQt(QWidget* controle, bool proprietaire, TFenetreIntegree* fenetre = nullptr);
    ~TStructureObjDessinesQt() override;

    QPointer<QWidget> Controle;
    TFenetreIntegree* Fenetre;  // the design window of a form entry, else null
};

// Lays the page out: the whole document when `elements` is null (the callers pass
// (0, nullptr, nullptr, 0)); the other values serve the recursion.
void Construit(TVisionneurStructQRB& vue, int n, const TListeElementsQRB* elements, int* y, int niveau);
// Has no effect.
void DessineStructure(TVisionneurStructQRB& vue, int a, int b, int c, int d);
// Makes the window the active one (green strip) and applies and frees the selection of the others.
void ActiveFenetre(TVisionneurStructQRB& vue, TFenetreIntegree* fenetre);
// First design window of the page whose active flag is set; null when none.
TFenetreIntegree* DonneFenetreActive(const TVisionneurStructQRB& vue);
