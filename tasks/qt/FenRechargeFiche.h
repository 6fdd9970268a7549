#pragma once
// Editors of the tasks that reload or delete what a screen of the page shows: the record reload
// (kind 6) and the deletion (kind 7) of a screen's record, and the reload of the page's plannings
// and agendas (kind 41, its key only).
#include <vector>

#include "tasks/qt/FenLienBase.h"

class QComboBox;
class QLabel;

class TFenRechargeFiche : public TFenLienBase {
    Q_OBJECT
public:
    TFenRechargeFiche(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    std::string traitement_;
    QComboBox* cboNomTraitement = nullptr;
};

class TFenPlanningReload : public TFenLienBase {
    Q_OBJECT
public:
    TFenPlanningReload(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
};

// The deletion passes the key field of the record's table (ZoneTransmise "TABLE.ID_TABLE"); a
// screen of several tables offers the choice of one, and a task reopens on the table it stored.
class TFenSuppression : public TFenLienBase {
    Q_OBJECT
public:
    TFenSuppression(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    // The table choice of the selected screen: shown with its tables (the first selected) when
    // it has several, hidden when it has one; unchanged when it has no TableBDD.
    void cboNomTraitementChange();

    std::string traitement_;
    QComboBox* cboNomTraitement = nullptr;
    QLabel* lblTableSelectionnee = nullptr;
    QComboBox* cboTableSelectionnee = nullptr;
};
