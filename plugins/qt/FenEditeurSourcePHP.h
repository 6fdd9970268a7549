#pragma once
// The editor of a plug-in's PHP file: the source with PHP colouring, the tree of the server SDK,
// the calling screen's zones and containers and the database's tables and fields; a click shows
// an entry's help, a double click inserts its call at the caret. OK and "Appliquer" write the
// file as edited.
#include <string>
#include <vector>

#include "inspector/ObjetSaisie.h"
#include "platform/qt/DialogueBase.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QsciScintilla;

class TFenEditeurSourcePHP : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `zonesTransmises`: the children of "VTX_Variable_Get"; `objetsSaisie` (may be null): quick-
    // entry objects whose key names count as zones of the calling screen.
    TFenEditeurSourcePHP(QWidget* proprietaire, const std::string& cheminFichier,
                         const std::vector<std::string>& zonesTransmises, const TListeObjetsSaisie* objetsSaisie);

    std::string CheminFichier;
    bool ChargementEnCours = false;
    const TListeObjetsSaisie* ObjetsSaisie;

    // The help of the current node (panel hidden for a node without one).
    void TWFonctionsMouseDown();
    // Inserts the current node's call or name at the caret.
    void TWFonctionsDblClick();
    // Inserts `texte` at the caret (at the start of a selection, which then follows it); the caret
    // stays at the start of the inserted text and the first visible line is kept.
    void InsereTexte(const std::string& texte);
    // A menu item under `parent` (the pop-up menu when null); a tag other than -1 runs PopupItemClick.
    QAction* AjouteMenu(const std::string& libelle, int tag, QMenu* parent);
    // 1000: find; 2000: find and replace.
    void PopupItemClick(int tag);
    void memoTemplateChange();
    void btnAppliquerClick();
    void btnCrypterClick();

protected:
    // Writes the file; stays open when it cannot be written.
    bool ValideOk() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool Ecrit();

    // The controls, each named after its field.
    QTreeWidget* TWFonctions;
    QsciScintilla* memoTemplate;
    QWidget* PanneauAide;
    QPlainTextEdit* InfoFonction;
    QPlainTextEdit* ExempleFonction;
    QPushButton* btnCrypter;
    QLabel* LigneEtatStatut;
    QPushButton* btnAppliquer;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
    QMenu* PopupMenu;
};
