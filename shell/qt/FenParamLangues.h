#pragma once
// "Langues": the open dossier's languages edited on a working copy (add, delete, move up), the
// character set shown and changed, and on OK the list ordered (standard codes first, base
// language first) and written to the dossier's config.conf.
#include <string>

#include "dossier/ParamLangues.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class TFenParamLangues : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Copies the languages of `langues` (the open dossier's by default); `repProgramme` holds
    // code-langue.ini (the program folder by default).
    explicit TFenParamLangues(QWidget* proprietaire, TParamLangues* langues = nullptr,
                              std::string repProgramme = std::string());
    ~TFenParamLangues() override;

    void RemplitLanguesDisponibles();
    // Converts the dossier to the character set chosen in cboCharset; true when carried out.
    bool ConvertitJeuCaracteres();

    // The working copy, row i of lstListeParamsLangue being entry i.
    TListeLangues Langues;
    bool EnConstruction = false;

    void btnAjouterClick();
    void btnSupprimerTableClick();
    void lstListeParamsLangueClick();
    void btn_critere_recule_unClick();
    void cboCharsetChange();
    void btnTraductionClick();

protected:
    bool ValideOk() override;

private:
    bool ModeUtf8() const;
    bool DossierUtf8() const;
    // Shows the dossier's real character set in cboCharset without starting a conversion.
    void AligneCharset();
    void Repeint();

    TParamLangues* langues_;
    std::string repProgramme_;

    // The controls, each named after its field.
    QTreeWidget* lstListeParamsLangue = nullptr;
    QTreeWidget* lstCodesLanguesDisponibles = nullptr;
    QComboBox* cboCharset = nullptr;
    QLabel* lblInfosCodesLangues = nullptr;
    QPushButton* btnAjouterZone = nullptr;
    QPushButton* btnSupprimerZone = nullptr;
    QPushButton* btn_critere_recule_un = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
    QPushButton* btnTraduction = nullptr;
};
