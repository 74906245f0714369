#pragma once

#include <vector>

// The registry of everything CloseAllDatabaseObjects must reach: snapshots first, then connections
// and record-source tables. It holds no ownership; each object delists itself when it closes.

struct OpenObject
{
    virtual ~OpenObject() = default;
    virtual void closeObject() = 0; //!< closes the object and delists it
};

struct Registry
{
    std::vector<OpenObject*> snapshots;
    std::vector<OpenObject*> databases;
};

Registry& registry(); //!< this process's open objects

void enlist(std::vector<OpenObject*>& list, OpenObject* object);
void delist(std::vector<OpenObject*>& list, OpenObject* object);
void closeEach(std::vector<OpenObject*>& list);
