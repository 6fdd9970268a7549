#pragma once
// "Propriétés champ": name, type, size, key, display formats, query of a virtual field, help
// table in queries and names per language of one field of a table. OK writes the field only
// when every check passes.
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TChampBDD;
class TEditChiffres;
class TEditIdentifiant;
class TGroupeRadio;
class TLignesLangues;
using TListeChamps = std::vector<std::unique_ptr<TChampBDD>>;

// Edits the query of a virtual field of `table`; true when confirmed. The SQL editor; tests put
// a scripted editor here.
using TEditeurRequeteVirtuelle = bool (*)(QWidget* proprietaire, std::string& requete, const std::string& table);
extern TEditeurRequeteVirtuelle EditeurRequeteChampVirtuel;

class TFenPtesChamp : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `champs`: the table's fields, for the duplicate check (may hold `champ`).
    TFenPtesChamp(QWidget* proprietaire, const std::string& table, TChampBDD* champ, const TListeChamps* champs,
                  bool nouveau);

    void cboTypeChampChange();
    void cboTypeMySQLChange();
    void edtNombreDecimalesChange();
    void grpTypeZoneClick();
    void btnRequeteChampVirtuelClick();
    void btnTableAideRequeteClick();
    void edtNomChampExit();
    const std::string& Requete() const { return requete_; }

private:
    // The controls, each named after its field.
    TEditIdentifiant* edtNomChamp;
    QComboBox* cboTypeChamp;
    QLabel* lblTypeMySQL;
    QComboBox* cboTypeMySQL;
    QLabel* lblTaille;
    TEditChiffres* edtTailleChamp;
    QLabel* lblCleIndex;
    QComboBox* cboCleIndex;
    QWidget* PanneauNumerique;
    QRadioButton* radNumDefaut;
    QRadioButton* radNumMonetaire;
    QRadioButton* radNumPourcentage;
    TEditChiffres* edtNombreDecimales;
    QLabel* lblInfoDecimal;
    QLabel* lblSymboleMonetaire;
    QLineEdit* edtSymboleMonetaire;
    QLabel* lblPositionSymbole;
    QComboBox* cboPositionSymbole;
    QWidget* PanneauFormatAlpha;
    TGroupeRadio* grpFormatAlpha;
    QWidget* PanneauFormatMemo;
    TGroupeRadio* grpFormatMemo;
    QCheckBox* cacMemoGrandeTailleOk;
    QPushButton* btnRequeteChampVirtuel;
    TGroupeRadio* grpTypeZone;
    QCheckBox* cacEffacementTable;
    QCheckBox* cacChiffreMotPasse;
    QPushButton* btnTableAideRequete;
    TLignesLangues* lignesLangues;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;

protected:
    bool ValideOk() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void RemplitTypesMySQL();
    void AfficheGenreNumerique();
    void AfficheTaille(bool visible);

    std::string table_;
    QWidget* cadreTypeZone_ = nullptr;
    TChampBDD* champ_;
    const TListeChamps* champs_;
    bool nouveau_;
    bool cleChamp_ = false;
    bool decimal_ = false;
    std::vector<std::string> cles_;
    std::vector<std::string> codes_;
    std::string requete_, fichierAide_, cleAide_;
    std::string nomInitial_;   // the short name at opening
};

extern TFenPtesChamp* FenPtesChamp;
