#pragma once
// The preview of the chart dialog: the chart kind of a record drawn with sample values, with its
// title, background, legend and series colours.
#include <QtCharts/QChartView>

class TStructureGraphique;

class TApercuGraphe : public QChartView {
    Q_OBJECT
public:
    explicit TApercuGraphe(QWidget* parent = nullptr);

    // Draws the chart that the record describes; an unknown kind draws an empty chart.
    void Dessine(const TStructureGraphique& g);
    // The kind of the last drawing's first series (QAbstractSeries::SeriesType), -1 when none.
    int TypeSerie() const;
};
