#pragma once
#include "inventory/clsCosto.h"
#include <QVector>

// Snapshots of the costs of the supplies (COSTOS), for the central server. Holds no state.
class DAO_Costos {
public:
    // The costs of every supply, from the cost list.
    QVector<clsCosto> getAll();
    // Stores one snapshot dated the working date and queues it.
    void setCosto(const clsCosto& costo);
    // Replaces the snapshots older than 90 days by today's snapshot of every supply.
    void setAllCosto();
};
