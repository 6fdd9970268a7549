#pragma once
// "Paramètres de l'image" of an image zone: a fixed picture of the dossier's image folder, a
// variable picture in a folder or at a url (a formula), a field of the current table, or a field
// of another table found by a key zone. OK writes the row's picture settings once they are
// acceptable; Annuler and Escape leave the row unchanged.
#include <array>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TParamValeurInspecteur;

class TFenParametresImages : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `identifiant`: the value of the inspector's "Identifiant" row; the row is borrowed.
    TFenParametresImages(QWidget* proprietaire, const std::string& identifiant, TParamValeurInspecteur* ligne);

    int Genre() const;
    void grpTypeImageClick();
    void btnImageAssocieeClick();
    void btnNomFichierVariableClick();
    void cboAutresTablesBddChange();

    std::array<QRadioButton*, 5> radGenres{};

protected:
    bool ValideOk() override;

private:
    void Construit();
    void Remplit();

    TParamValeurInspecteur* ligne_;
    std::string identifiant_;
    std::string formule_;
    QButtonGroup* groupe_;
    // The controls of each kind, shown by grpTypeImageClick.
    std::array<std::vector<QWidget*>, 5> controles_;

    // The controls, each named after its field.
    QLineEdit* edtNomImageFixe;
    QPushButton* btnImageAssociee;
    QComboBox* cboRepertoireBase;
    QPushButton* btnNomFichierVariable;
    QPlainTextEdit* memoFormule;
    QComboBox* cboChampImage;
    QComboBox* cboAutresTablesBdd;
    QComboBox* cboAutresChampsBdd;
    QComboBox* cboCleRecherche;
    QLabel* imgApercu;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Registers the dialog as the editor of "ParametresImages" rows.
void EnregistreEditeurParametresImages();
