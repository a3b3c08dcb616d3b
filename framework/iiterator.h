#pragma once

#include <QtGlobal>

// Intrusive doubly linked chain of items (categories of a view, rows of a
// category) that also carries each item's state bits. The owners append the
// items and own them; the chain owns nothing.
//
// Whoever changes state must call refreshState() on that item afterwards, once
// per changed bit, so that the item's look always follows its bits.
template <typename T>
class IIterator
{
public:
    IIterator() = default;

    // The following item; with a mask, the following item that holds all of
    // its bits. Mode 0 looks at the adjacent item only, mode 1 walks on.
    T *next(int mode, uchar mask) const
    {
        if (!nextItem)
            return nullptr;
        if (mask == 0 || holds(nextItem, mask))
            return nextItem;
        if (mode != 1)
            return nullptr;
        for (T *item = nextItem->nextItem; item; item = item->nextItem) {
            if (holds(item, mask))
                return item;
        }
        return nullptr;
    }

    // The nearest previous item that holds all bits of mask (any with mask 0).
    T *prev(uchar mask) const
    {
        for (T *item = prevItem; item; item = item->prevItem) {
            if (mask == 0 || holds(item, mask))
                return item;
        }
        return nullptr;
    }

    virtual void refreshState() {}

    T *nextItem = nullptr;
    T *prevItem = nullptr;
    uchar state = 0;

protected:
    // Items are destroyed as their own class, never through the chain.
    ~IIterator() = default;

private:
    static bool holds(const T *item, uchar mask) { return (item->state & mask) == mask; }
};
