#pragma once
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>

// Runs a blocking job on the shared worker pool and answers its future: the
// job's value, or its exception (QException subclasses keep their type) when
// it throws. The job runs exactly once. Callers on the GUI thread continue with
// QFuture::then(context, ...) so they resume on the GUI thread and the window
// stays responsive while the job blocks.
template <typename Job>
QFuture<std::invoke_result_t<std::decay_t<Job>>> onBackground(Job &&job)
{
    return QtConcurrent::run(QThreadPool::globalInstance(), std::forward<Job>(job));
}
