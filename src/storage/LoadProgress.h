/*
 * Turns a count of converted entries into a percentage of the file's records and passes it to the
 * callback only when the whole-number value changes. recordsOf gives the record count, or 0 for a
 * sequential device, which turns reporting off.
 */
#pragma once

#include <QIODevice>
#include <functional>

// Moves the gauge to (entries * 100) div (records of the file), telling only changes.
class LoadProgress
{
public:
    LoadProgress(const std::function<void(int)> &callback, qint64 totalRecords)
        : m_callback(callback), m_total(totalRecords)
    {
    }

    static qint64 recordsOf(const QIODevice &device, int recordSize)
    {
        return device.isSequential() ? 0 : device.size() / recordSize;
    }

    void entriesDone(qint64 entries)
    {
        if (!m_callback || m_total <= 0)
            return;
        // Integer division: 3 entries of 7 records give 300 / 7 = 42.
        const int percent = static_cast<int>(entries * 100 / m_total);
        if (percent != m_last) {
            m_last = percent;
            m_callback(percent);
        }
    }

private:
    // Held by reference, so the caller's function object must outlive this object.
    const std::function<void(int)> &m_callback;
    qint64 m_total;
    int m_last = -1;
};
