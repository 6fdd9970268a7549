#pragma once
// The left panel of the main window: the filter panel (keywords and type) above the tree of
// the dossier's QRB files (TWFichiers). The main window embeds it, gives it the open dossier,
// restores the type filter at opening and refills it after every change of the files; a double
// click asks the main window to open the selected file.
#include <QIcon>
#include <QList>
#include <QWidget>
#include <string>

class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TListeStrings;

class TArbreFichiers : public QWidget {
    Q_OBJECT
public:
    explicit TArbreFichiers(QWidget* parent = nullptr);

    // The open dossier: its folder, its name (its section of the settings file) and the dossier
    // manager's list of QRB files (not owned, may be null). An empty folder: no dossier open.
    void FixeDossier(std::string repDossier, std::string nomDossier, TListeStrings* listeQRB);
    // The settings file that receives the type filter (the program's own by default).
    void FixeFichierParametres(std::string fichier) { fichierParametres_ = std::move(fichier); }
    // Shows the type filter `indice` without saving nor refilling; an index outside the list
    // selects no item (the tree then keeps every kind).
    void FixeFiltrage(int indice);
    int DonneFiltrage() const;
    void VideMotsCles();

    // Refills the tree and the dossier's list from the disk with the shown type filter and
    // `motsCles` (empty: none). A missing system\config folder is reported; the tree stays.
    void RemplitArbreFichiers(const std::string& repDossier, const std::string& motsCles = {});
    // Saves the shown type filter for the dossier, then refills the tree without keywords.
    void SauveFiltrage();
    // The full path of the selected node's file when that file exists, else empty; the node's
    // text in `texteNoeud` when given.
    std::string DonneFichierSelectionne(std::string* texteNoeud = nullptr) const;
    // Depth-first (each node before its children) from the top, or among the descendants of
    // `debut`: the first node whose text is `nom` exactly; null when none.
    QTreeWidgetItem* ChercheNoeud(const std::string& nom, QTreeWidgetItem* debut = nullptr) const;
    // Selects the node found by ChercheNoeud; false when none.
    bool SelectionneNoeud(const std::string& nom);
    // The tree of files, which the main window keeps at hand.
    QTreeWidget* Arbre() const { return TWFichiers; }

signals:
    // Double click on the tree: open the selected file.
    void OuvertureDemandee();
    // A click on the tree, or the focus entering a filter: the tip window is to be hidden.
    void AstuceAMasquer();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void cboFiltreTraitementsQRBChange();
    void edtFiltreQRBKeyUp(int codeTouche);

    std::string repDossier_;
    std::string nomDossier_;
    std::string fichierParametres_;
    TListeStrings* listeQRB_ = nullptr;
    QList<QIcon> images_;   // ImageListQRB

    // The controls, each named after its field.
    QWidget* PanneauFiltreQrb;
    QLineEdit* edtFiltreQRB;
    QComboBox* cboFiltreTraitementsQRB;
    QTreeWidget* TWFichiers;
};
