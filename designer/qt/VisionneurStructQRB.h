#pragma once
// The structure view: an open screen QRB laid out as one long page in the main window's scroll
// box, a header bar per shown node (indented by its depth, up to a fixed depth) and under the
// header of each form its design window. Also the header bars and the layout entries the page is
// made of.
#include <QFrame>
#include <QPointer>
#include <cstdint>
#include <string>

#include "qrb/StructQRB.h"

class QLabel;
class QMenu;
class QWidget;
class TFenetreIntegree;
class TVoisinagePanneaux;
struct TIconePanneau;

// One header bar of the page: names its node, carries icons for the node's most used actions and
// a menu (right click) of every structure action the node allows. Every action changes the block
// tree and asks for the page to be rebuilt once the bar's handler has returned.
class TBuilderPanel : public QFrame {
public:
    // Built hidden; the view shows it once placed. `voisinage`, when given, is made for the
    // view's document and describes what lies around the node.
    TBuilderPanel(TVisionneurStructQRB* vue, TGeneriqueQRB* noeud, QWidget* parent, int gauche, int haut,
                  int largeur, int hauteur, const TVoisinagePanneaux* voisinage = nullptr);
    // The view forgets the bar when it was the selected one.
    ~TBuilderPanel() override;

    // The action of a menu or icon tag; an unknown tag does nothing.
    void ExecuteAction(int tag);
    // Makes the bar the view's selected one (a left click may first end a pending move of a
    // screen into a tab); nothing when it is selected already.
    void Selectionne(Qt::MouseButton bouton);
    // Caption text, colours and fonts from the node.
    void ActualiseLibelle();
    // Background (-1 leaves it) and caption colours, Windows colours.
    void AffecteCouleurs(std::int32_t fond, std::int32_t texte);

    // Properties of the node by kind; true when confirmed.
    bool EditeProprietesClasseur();
    bool EditeProprietesOnglet();
    bool EditeProprietesConteneurFlottant();
    bool EditeProprietesFormulaire();

    // Icon handlers (the icon's mouse press).
    void ActiveIcone(const TIconePanneau& icone, Qt::MouseButton bouton);

    TGeneriqueQRB* DonneElement() const { return Noeud; }
    QString DonneTitre() const;

    QMenu* MenuActions;       // owned through the widget tree
    QLabel* Libelle;          // owned through the widget tree
    TVisionneurStructQRB* Visionneur;
    std::int32_t CouleurFond = -1;
    std::int32_t CouleurTexte = 0xFFFFFF;
    bool Souligne = false;
    bool Italique = false;
    TGeneriqueQRB* Noeud;
    std::int16_t TypeNoeud = 0;
    std::string Panneau;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void Construit(const TVoisinagePanneaux* voisinage);
    // The look without selection, and the selection's look.
    void RestaureApparence();
    void ApparenceSelection();

    bool ongletPrincipal_ = false;   // a main tab: a waiting screen may be dropped on it
};

// One layout entry: a header bar or a column strip (owned), or a form's design window (not owned).
class TStructureObjDessinesQt : public TStructureObjDessines {
public:
    TStructureObjDessinesQt(QWidget* controle, bool proprietaire, TFenetreIntegree* fenetre = nullptr);
    ~TStructureObjDessinesQt() override;
    TFenetreIntegree* DonneFenetre() const override { return Fenetre; }

    QPointer<QWidget> Controle;
    TFenetreIntegree* Fenetre;  // the design window of a form entry, else null
};

// Lays the page out: the whole document when `elements` is null (the callers pass
// (0, nullptr, nullptr, 0)), else the items of `elements` from *y at indentation `niveau`. A
// whole rebuild asked while a header bar's handler runs, or during a rebuild, is done once that
// handler has returned.
void Construit(TVisionneurStructQRB& vue, int n, const TListeElementsQRB* elements, int* y, int niveau);
// Has no effect.
void DessineStructure(TVisionneurStructQRB& vue, int a, int b, int c, int d);
// Makes the window the active one (green strip) and applies and frees the selection of the others.
void ActiveFenetre(TVisionneurStructQRB& vue, TFenetreIntegree* fenetre);
// First design window of the page whose active flag is set; null when none.
TFenetreIntegree* DonneFenetreActive(const TVisionneurStructQRB& vue);
// The page of the structure view inside the main window's scroll box, made when the box has
// none yet; null without a main window.
QWidget* PageStructure();
