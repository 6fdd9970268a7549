#pragma once
// Editor of the image parameters task (kind 46): the image zone whose JPEG information is read
// and the (target zone, information) rows copied into the screen; and the dialog of one row.
#include "platform/qt/DialogueBase.h"
#include "tasks/qt/FenLienBase.h"

class QComboBox;
class QTreeWidget;

class TFenParametresImage : public TFenLienBase {
    Q_OBJECT
public:
    TFenParametresImage(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void btnAjouterClick();
    void btnModifierClick();
    void btnSupprimerClick();

    QComboBox* cboZoneImage = nullptr;
    QTreeWidget* lstValeurs = nullptr;
};

// One row: both texts read at opening and written back on OK, without any check.
class TFenParametresImagePtes : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenParametresImagePtes(QWidget* proprietaire, std::string& cible, std::string& info);

protected:
    bool ValideOk() override;

private:
    std::string& cible_;
    std::string& info_;
    QComboBox* cboCible = nullptr;
    QComboBox* cboInfos = nullptr;
};
