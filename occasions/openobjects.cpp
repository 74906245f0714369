#include "openobjects.h"

#include <algorithm>

Registry& registry()
{
    static Registry instance;
    return instance;
}

void enlist(std::vector<OpenObject*>& list, OpenObject* object)
{
    if (std::find(list.begin(), list.end(), object) == list.end())
        list.push_back(object);
}

void delist(std::vector<OpenObject*>& list, OpenObject* object)
{
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

void closeEach(std::vector<OpenObject*>& list)
{
    // closeObject() delists the object, so take them from the end one at a time.
    while (!list.empty())
        list.back()->closeObject();
}
