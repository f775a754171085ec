package cn.zelkor.quenmarixwq;

import java.util.ArrayList;
import java.util.List;

/** The device's clipboard helper as far as the round trip needs it: it keeps what it was given. */
public class QZCallBack {
    public static final List<String> copied = new ArrayList<>();

    public static void mCallBack(String text) {
        copied.add(text);
    }
}
