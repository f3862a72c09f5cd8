#pragma once

// Lets the events pending after a showing, a resize or a click run, `rounds` times over: one event often posts
// the next (a show posts the resize, the resize the repaint).
void settle(int rounds = 5);
